#pragma once

#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

/// What tells one car from another. The defaults are the values that all cars share.
struct CarTuning {
    std::string key;  ///< names its frames, "KEY-body.png" and "KEY-wheel.png", and its stored settings
    std::string displayName;
    int price = 0;  ///< coins

    // Speeds, in metres per second.
    float cruiseSpeed = 0;
    float nitroBonus = 0;      ///< added while nitro burns
    float megaBoostBonus = 0;  ///< added instead after a mega boost
    float jumpImpulse = 0;

    float nitroDrain = 28;       ///< per second
    float fuelDrain = 0;         ///< per second
    float gradeAirTime = 1.25f;  ///< seconds in the air before a landing is graded

    // Steering.
    float spinScale = 0;       ///< tilt: how hard the spin is corrected
    float maxSpin = 0;         ///< radians per second
    float tiltGain = 0;        ///< tilt: spin per unit of tilt
    float maxAngularStep = 0;  ///< tap: the largest change of spin in one frame
    float angularDamping = 0;

    // Suspension.
    float springHz = 0;
    float springDampingRatio = 0;
    float wheelRestitution = 0;

    engine::Point exhaustPoint;        ///< on the body's picture, from its lower-left corner
    engine::Point startPoint{140, 0};  ///< points; only x is used

    // Shape. The six lengths are in points before bodyScale.
    float bodyScale = 0;
    float density = 0;
    float chassisHalfWidth = 0;
    float chassisHalfHeight = 0;
    float wheelOffsetX = 0;
    float wheelOffsetY = 4;
    float wheelDropY = 0;  ///< each wheel hangs lower by twice this, times its own scale
    float wheelDiameter = 0;
    float wheelScale = 0;  ///< of the wheels' pictures
    float rearWheelScale = 0;
    float frontWheelAdjustX = 0;  ///< metres
    float rearWheelAdjustX = 0;   ///< metres
};

/// A car's record in the catalogue of one run.
struct car_params : engine::Object, CarTuning {
    explicit car_params(const CarTuning& tuning) : CarTuning(tuning) {}

    bool isUnlocked = false;  ///< when the catalogue was built
};

/// The 21 cars.
std::span<const CarTuning> carCatalogue();

/// The key of the car to drive: the stored choice, or the default car when that names none.
std::string selectedCarKey();
