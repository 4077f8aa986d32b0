#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>

#include "bake/sound/Arguments.h"
#include "bake/sound/Signal.h"

namespace bake {

/// Chance that falls the same way on every machine, which the standard distributions don't promise.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }

private:
    std::mt19937 engine_;
};

/// One playing of a sound.
struct Take {
    double hertz;
    double heldSeconds;
    Dice& dice;
};

/// One link in a layer's chain: a generator adds to the signal, a treatment changes it.
using Stage = std::function<void(Signal&, const Take&)>;

/// What makes each kind of stage from its arguments, by keyword.
using StageMakers = std::map<std::string, std::function<Stage(Arguments&)>>;

StageMakers generators();
StageMakers treatments();

}  // namespace bake
