#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

/// A position or an offset; x runs right and y up. Two packed floats, so an array of them is a GL vertex array.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr Rect grownBy(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Colour&) const = default;
};

/// A colour and how much of it shows.
struct Tint {
    Colour colour;
    std::uint8_t opacity = 255;
};

/// Whether the segment from a to b meets the one from c to d. Parallel segments never do.
bool segmentsIntersect(Point a, Point b, Point c, Point d);

}  // namespace engine
