/*
 * Provides value types for 2D and 3D vectors and for 2x3 affine maps, with helpers for angles,
 * clamping and interpolation. Angle helpers work in degrees. Two degenerate cases have fixed
 * results: normalizing a near-zero vector gives the zero vector, and inverting a near-singular map
 * gives the identity.
 */
#pragma once
// Small vector and affine types for a 2D world that keeps a z coordinate for draw order.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // A NaN length fails this comparison too and gives the zero vector. Normally {3, 4} has
        // length 5 and becomes {0.6, 0.8}.
        return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
    }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z component of the 3D cross product. Its sign tells the side: with y up it is positive when
// b lies counterclockwise from a, as in Cross({1, 0}, {0, 1}) = 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts silently to a Vec3 with z 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Wraps an angle in degrees into (-180, 180].
inline float WrapAngle(float deg) {
    // fmod keeps the sign of deg and leaves a value strictly between -360 and 360, so one
    // correction by a full turn is enough: 540 leaves 180 and stays, -190 becomes 170, -180
    // becomes 180.
    float a = std::fmod(deg, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// Signed shortest difference from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from); }

// A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not clamped, so it can extrapolate: Lerp(0, 10, 1.5) is 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Row-major 2x3 affine map: [a b tx; c d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Linear(float a, float b, float c, float d) { return {a, b, c, d, 0, 0}; }
    // The right-hand map acts first: (A * B).apply(p) matches A.apply(B.apply(p)) up to rounding.
    // That is why o's translation passes through this linear part before tx and ty are added.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // Leaves out the translation, as directions and offsets need.
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float det() const { return a * d - b * c; }
    Affine2 inverse() const {
        float k = det();
        // The identity returned here looks like any other result, so a caller that must tell the
        // cases apart has to test det() itself.
        if (std::fabs(k) < 1e-12f) return {};
        float ia = d / k, ib = -b / k, ic = -c / k, id = a / k;
        // The translation is undone through the inverted linear part: scale 2 with tx 6 inverts to
        // scale 0.5 with tx -3.
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
};

}  // namespace engine
