#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/Stage.h"

namespace bake {

class Sound;
using Sounds = std::map<std::string, Sound>;

/// An effect or an instrument: layers, each a chain of stages, mixed at stated levels.
class Sound {
public:
    /// From the options of its heading.
    explicit Sound(Arguments& arguments);

    /// Reads "LEVEL STAGE | STAGE ...". The layer may play any of `others`, which must outlive this sound.
    void addLayer(const std::string& place, const std::string& line, const Sounds& others);

    Signal play(const Take& take) const;

    /// The sound as an effect: at its stated loudness, with no peak near full scale, and seamless if it loops.
    Channels master(Dice& dice) const;

private:
    struct Layer {
        std::string place;
        std::optional<double> decibels;  ///< None for a layer that treats the mix of those above it.
        std::vector<Stage> stages;
    };

    Signal mix(double seconds, const Take& take) const;

    double length_;   ///< Seconds; 0 for as long as the note is held, and then the release.
    double release_;  ///< Seconds of the closing fade.
    double overlap_;  ///< Seconds by which the end of a loop blends into its start; 0 for no loop.
    double decibels_;
    std::vector<Layer> layers_;
};

}  // namespace bake
