#pragma once

#include <string>
#include <string_view>

#include "Classes/core/Boxes.h"

/// A picture made of coins, read from a tile map.
class CoinPattern : public engine::Object {
public:
    /// A map that cannot be read gives an empty pattern.
    void initWithFile(std::string_view patternName);

    const std::string& getName() const { return name; }
    /// In metres from the pattern's origin, row by row from the top.
    const BoxedValues& getPoints() const { return points; }

private:
    BoxedValues points;
    std::string name;
};
