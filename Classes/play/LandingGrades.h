#pragma once

#include <string_view>

#include "Classes/core/RunState.h"

/// A landing closer than this to the slope of the ground is a boost; one further off is a crash.
inline constexpr float kBoostLandingDegrees = 20;

struct LandingGrade {
    float upToDegrees = 0;
    Stunt::Index stunt{};
    float nitro = 0;  ///< after a long jump; a short one earns less
    std::string_view effect;
    std::string_view plainerEffect;  ///< where there is one, for devices that hold only a few sounds
};

/// The grade for an angle between car and ground. Null exactly on the line between a boost and a crash.
const LandingGrade* landingGradeFor(float degrees);
