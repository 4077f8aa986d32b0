#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"

/// How a catalogue puts a car together. The wheels' offsets count from their usual places under the body.
struct CarPose {
    engine::Point body;
    engine::Point rearWheel;
    engine::Point frontWheel;
    float rearWheelScale = 1;
    float frontWheelScale = 1;
    float bodyRotation = 0;  ///< degrees
};

/// A car's body and wheels on a tile, which owns them.
class CarPicture {
public:
    /// Where a kind of tile draws a car whose pose has no offsets.
    struct Stand {
        engine::Point body;
        engine::Point rearWheel;
        engine::Point frontWheel;
        float bodyScale = 1;
        float wheelScale = 1;
    };

    /// Also registers the car's sheet.
    void addTo(engine::Node& tile, std::string_view carKey, const CarPose& pose, const Stand& stand);
    /// Sets the wheels turning for good and pulses the tile, then calls back.
    void revUp(std::function<void()> then);

private:
    engine::Sprite* rearWheel = nullptr;
    engine::Sprite* frontWheel = nullptr;
};
