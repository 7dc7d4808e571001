/*
 * Small value types for vectors, rotations, colours and rectangles, passed by copy and changed in
 * place by little more than the compound assignments. Rotations build on Vector3: a quaternion is
 * made from an axis and an angle, combined by multiplication and applied to a vector through cross
 * products. Normalizing guards against tiny lengths, and interpolation clamps its factor.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Front-end maths in floats (the simulation has its own fixed-point types).
namespace Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 Scaled(Vector2 o) const { return {x * o.x, y * o.y}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact comparison: results that differ by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root where lengths are just compared or tested for zero.
  constexpr float SqrLength() const { return x * x + y * y; }
  Vector2 Normalized() const {
    const float l = Length();
    // At a length of 1e-6 or less the result is zero, not a division by almost nothing.
    return l > 1e-6f ? *this / l : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping stops at the end points: between 0 and 10, a t of 1.5 gives 10, not 15.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    const float l = Length();
    // A vector too short to have a direction becomes exactly zero, which LookRotation tests for.
    return l > 1e-6f ? *this / l : Vector3{};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the sign. Right crossed with Up gives Forward,
  // and Up with Forward gives Right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
};

struct Quaternion {
  // The default is the identity, which turns nothing.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quaternion&) const = default;

  // The right factor acts first: (a * b) * v turns v by b and then by a. A child's local rotation
  // therefore goes to the right of its parent's.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Turns v without building a matrix; the quaternion must have length 1, or v is scaled as well.
  // For 90 degrees about y, u is (0, 0.707, 0) and w is 0.707. Forward then gives t = (1.414, 0,
  // 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) is Right.
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // This is the conjugate, which equals the inverse only at length 1.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    // A quaternion holds half the angle, hence 360 and not 180: 90 degrees becomes about 0.785
    // radians.
    const float r = degrees * 3.14159265f / 360.0f;
    const Vector3 a = axis.Normalized() * std::sin(r);
    return {a.x, a.y, a.z, std::cos(r)};
  }
  // Rotation about z, then x, then y (degrees), as an editor's Euler angles.
  static Quaternion Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vector3::Up()) * AngleAxis(pitch, Vector3::Right()) * AngleAxis(roll, Vector3::Forward());
  }
  // Rotation whose forward (+z) points along `forward`, with +y towards `up`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#RRGGBB" or "#RRGGBBAA"; answers false (and leaves out alone) on bad text.
  static bool FromHex(const char* text, Color& out);
  static constexpr Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Alpha is blended like the other channels and does not weight them.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  std::uint8_t R8() const { return To8(r); }
  std::uint8_t G8() const { return To8(g); }
  std::uint8_t B8() const { return To8(b); }
  std::uint8_t A8() const { return To8(a); }

 private:
  // Clamped first, since 1.2 would give 306, which does not fit in eight bits. Rounding to nearest
  // turns 0.5 into 128.
  static std::uint8_t To8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
};

// An axis-aligned rectangle; y grows upwards as on the screen's coordinate system.
struct Rect {
  // x and y are the lower left corner, as y grows upwards.
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 Size() const { return {width, height}; }
  // The left and bottom edges count as inside, the right and top ones as outside. Rectangles that
  // share an edge therefore do not both claim a point on it, and one of zero width or height
  // contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// The direction is kept as given, with no normalizing here.
struct Ray {
  Vector3 origin;
  Vector3 direction;
};

}  // namespace Engine
