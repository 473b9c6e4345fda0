/*
 * Plain value types with inline arithmetic and no shared state. Affine2D ties them together: TRS
 * builds a matrix from a position, an angle and a scale, operator* chains matrices, and Apply and
 * ApplyBounds carry points and rectangles through the result. Equality compares floats exactly, so
 * values reached by different calculations may differ slightly and compare unequal.
 */
#pragma once
// Small value types shared by every layer: vectors, colours, rectangles and the
// 2D affine matrix used for transforms.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15. The same holds for the other Lerps here.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is expected, and z becomes 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Colour with float channels in 0..1.
struct Color {
  // A default colour is opaque white, which leaves another colour unchanged when multiplied with
  // it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two adjoining rectangles is
  // in both. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// 2D affine transform: [a c tx; b d ty; 0 0 1]. Transforms carry z separately.
struct Affine2D {
  // The defaults are the identity, which leaves points where they are.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then translates. With t (5, 0), 90 degrees and s (2, 1), the point
  // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (5, 2), up to rounding.
  static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The right-hand matrix acts first: (p * q).Apply(v) equals p.Apply(q.Apply(v)), so a parent's
  // matrix goes on the left of its child's.
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Axis-aligned bounds of a transformed rectangle.
  Rect ApplyBounds(const Rect& r) const {
    // All four corners are needed, since after a rotation any of them can be the extreme one. A 2
    // by 1 rectangle at the origin turned by 90 degrees gives x -1, y 0, width 1, height 2.
    const Vec2 c0 = Apply({r.x, r.y}), c1 = Apply({r.xMax(), r.y}), c2 = Apply({r.xMax(), r.yMax()}),
               c3 = Apply({r.x, r.yMax()});
    const float x0 = std::fmin(std::fmin(c0.x, c1.x), std::fmin(c2.x, c3.x));
    const float x1 = std::fmax(std::fmax(c0.x, c1.x), std::fmax(c2.x, c3.x));
    const float y0 = std::fmin(std::fmin(c0.y, c1.y), std::fmin(c2.y, c3.y));
    const float y1 = std::fmax(std::fmax(c0.y, c1.y), std::fmax(c2.y, c3.y));
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Leaves out the translation, as suits directions and offsets, which have no position.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D Inverse() const {
    const float det = a * d - b * c;
    // A zero determinant, as from a scale of 0 on one axis, has no inverse; the identity is
    // returned, so the round trip does not hold.
    if (det == 0) return {};
    const float id = 1.0f / det;
    Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The inverse translation is the old one negated and put through the inverted linear part, so
    // r.a to r.d must be set first. With scale 2 and tx 10, r.a is 0.5 and r.tx is -5: 3 maps to
    // 16 and back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

namespace math {
constexpr float kPi = 3.14159265358979f;
// NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace math

}  // namespace engine
