#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace bake {

/// The bytes of an Ogg Vorbis file, the same each time.
std::string encodeOgg(const Channels& channels);

/// The bytes of an MP3 file. Its first frame states the encoder's delay and padding, so it decodes to the exact length.
std::string encodeMp3(const Channels& channels);

}  // namespace bake
