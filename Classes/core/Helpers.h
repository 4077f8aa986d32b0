#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// Seconds spent driving or in the menus; not wall time.
float CACurrentMediaTime();

inline constexpr int kPhoneIdiom = 0;
inline constexpr int kTabletIdiom = 1;
/// Always the phone idiom.
int UI_USER_INTERFACE_IDIOM();
/// What layout offsets are multiplied by: 2 on a tablet, otherwise 1.
float idiomFactor();

std::string intToString(int value);
/// With a comma between groups of three digits: "1,234,567".
std::string NumberFormat(int value);

/// The next std::rand() modulo `count`.
int randomBelow(int count);

/// The sum, stopped at the ends of an int's range.
int saturatingSum(int first, int second);

/// A vertex for the ground's buffers.
constexpr engine::Point setDrawPoint(float x, float y) {
    return {x, y};
}
