/*
 * Grades a landing by a binary search for the first row whose upper bound is not below the angle.
 * The rows must stay sorted by that bound, and the infinite last one ensures that a row is found.
 */
#include "Classes/play/LandingGrades.h"

#include <algorithm>
#include <limits>

namespace {

constexpr LandingGrade kLandingGrades[]{
    {.upToDegrees = 2, .stunt = Stunt::megaBoost, .nitro = 90, .effect = "MegaBoost_01"},
    {.upToDegrees = 4, .stunt = Stunt::perfect, .nitro = 90, .effect = "car_perfect"},
    {.upToDegrees = 10, .stunt = Stunt::epic, .nitro = 70, .effect = "car_epic"},
    {.upToDegrees = kBoostLandingDegrees, .stunt = Stunt::great, .nitro = 50, .effect = "car_great"},
    {.upToDegrees = 35, .stunt = Stunt::messy, .effect = "crash_03"},
    {.upToDegrees = 40, .stunt = Stunt::bad, .effect = "crash_03"},
    {.upToDegrees = 60, .stunt = Stunt::bad, .effect = "crash_04"},
    {.upToDegrees = std::numeric_limits<float>::infinity(),
     .stunt = Stunt::bad,
     .effect = "crash_05",
     .plainerEffect = "crash_04"},
};

}  // namespace

const LandingGrade* landingGradeFor(float degrees) {
    // Bounds are inclusive, so 4 is perfect and 4.5 is epic. Without this test exactly 20 would be
    // great.
    if (degrees == kBoostLandingDegrees) return nullptr;
    return std::ranges::lower_bound(kLandingGrades, degrees, {}, &LandingGrade::upToDegrees);
}
