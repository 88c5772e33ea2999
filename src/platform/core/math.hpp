#pragma once
#include <cmath>

namespace tt {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Differences in z do not count: (0,0,0) and (3,4,9) are 5 apart.
inline float distance2D(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).length(); }

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// The arc tangent and arc sine the same on every machine: the maths libraries' float versions differ in
// their last bit between x86-64 and arm64, and a rotation read back from a transform would drift a fight
// apart; their double versions rounded to float agree. (Their sin and cos agree as they are.)
inline float atan2Same(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float asinSame(float v) { return static_cast<float>(std::asin(static_cast<double>(v))); }

// 3x3 rotation from Euler degrees, applied z first, then x, then y (the usual engine order).
struct Mat3 {
  // Starts as the identity, which euler() relies on: each axis helper writes only the four entries
  // its turn changes.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  static Mat3 euler(Vec3 deg);
  Vec3 operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat3 operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
  }
};

inline Mat3 Mat3::euler(Vec3 deg) {
  auto rx = [](float a) { Mat3 r; float c = std::cos(a), s = std::sin(a);
    r.m[1][1] = c; r.m[1][2] = -s; r.m[2][1] = s; r.m[2][2] = c; return r; };
  auto ry = [](float a) { Mat3 r; float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c; r.m[0][2] = s; r.m[2][0] = -s; r.m[2][2] = c; return r; };
  auto rz = [](float a) { Mat3 r; float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c; r.m[0][1] = -s; r.m[1][0] = s; r.m[1][1] = c; return r; };
  // Exact values for the quarter turns the game uses constantly (facing 180 about y).
  auto snap = [](Mat3 r) { for (auto& row : r.m) for (float& v : row) {
      // In float, the cosine of 90 degrees comes out near -4e-8 instead of 0. Values within 1e-6
      // of 0, 1 or -1 are set to exactly that.
      if (std::fabs(v) < 1e-6f) v = 0; else if (std::fabs(v - 1) < 1e-6f) v = 1; else if (std::fabs(v + 1) < 1e-6f) v = -1; }
    return r; };
  // The rightmost factor acts first, hence z, x, y. toEuler() in game_object.cpp reads the angles
  // back from this same order, so the two must change together.
  return snap(ry(deg.y * kDegToRad) * rx(deg.x * kDegToRad) * rz(deg.z * kDegToRad));
}

struct Color {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace tt
