/*
 * Tests whether two segments meet by finding where their lines cross.
 */
#include "engine/base/Geometry.h"

namespace engine {
namespace {

float cross(Point first, Point second) {
    return first.x * second.y - first.y * second.x;
}

}  // namespace

bool segmentsIntersect(Point a, Point b, Point c, Point d) {
    const float denominator = cross(b - a, d - c);
    if (denominator == 0) return false;
    // Positions along each segment, from 0 to 1: (0,0)-(4,0) and (1,-1)-(1,1) give 0.25 and 0.5.
    const float alongFirst = cross(c - a, d - c) / denominator;
    const float alongSecond = cross(c - a, b - a) / denominator;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

}  // namespace engine
