#pragma once

#include "bake/sound/Signal.h"

namespace bake {

/// The repeats alone, each one duller and `feedback` times as loud as the last.
Signal echoOf(const Signal& dry, double seconds, double feedback);

/// The reverberation alone, which dies away in `seconds`. Rooms that differ a little in `size` make a stereo pair.
Signal reverbOf(const Signal& dry, double seconds, double size = 1);

}  // namespace bake
