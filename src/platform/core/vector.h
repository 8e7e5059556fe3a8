// Two- and three-component vectors of the engine (positions, sizes, scales), in float like the
// engine's transforms. Value types with the usual arithmetic; interpolation is unclamped so that
// overshooting easing curves can go past the end points.
#pragma once

#include <cmath>

namespace Platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vector2&) const = default;

    // Length of the vector.
    float Magnitude() const { return std::hypot(x, y); }
};

constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // A plane vector lifted into space with depth 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vector3&) const = default;

    // The plane part (x, y), dropping the depth.
    constexpr Vector2 XY() const { return {x, y}; }
    // Component-wise product (scaling by another vector).
    constexpr Vector3 Scaled(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    // Length of the vector.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }

// Linear interpolation from a (t = 0) to b (t = 1); t outside 0..1 extrapolates.
constexpr Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace Platform
