#pragma once

#include <string>

#include "bake/Job.h"

namespace bake {

/// Bakes the sound "file#name" to Ogg Vorbis. art/README.md gives the syntax of a score.
Job effectJob(const std::string& name, const std::string& source);

/// Bakes the song in a score to MP3.
Job musicJob(const std::string& name, const std::string& source);

}  // namespace bake
