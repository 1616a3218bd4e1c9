#pragma once
// The allowed values of a designer number. Every number read from a data file, a template or a
// play script is checked once, where it enters, against the range its field declares (or
// against kAny), so nothing out of range gets further: Box2D asserts on a negative damping or a
// non-finite position rather than clamping it.
//   f.Field("mass", &Rigidbody2D::mass, range::kPositive);
//   float reach = ReadNumber<float>(row["reach"], range::Between(0, 100));
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace engine {

// A bad value; the reader that catches it adds the file, the entry and the field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No designer number is larger than this: the bound of a number whose field declares no range.
inline constexpr double kDesignerBound = 1e6;
// World positions stay within this many units of the origin (float steps stay small there).
inline constexpr double kWorldBound = 1e5;

struct NumberRange {
    double min = -kDesignerBound;
    double max = kDesignerBound;
    bool aboveMin = false;  // min itself is not allowed

    // False for NaN and the infinities too.
    constexpr bool Contains(double v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
    // "a number from 0 to 1", "a number above 0, at most 1e+06".
    std::string Describe(bool whole = false) const;
};

// The named kinds of designer number.
namespace range {
inline constexpr NumberRange kAny{};
inline constexpr NumberRange kNonNegative{0, kDesignerBound};
inline constexpr NumberRange kPositive{0, kDesignerBound, true};
inline constexpr NumberRange kProbability{0, 1};
inline constexpr NumberRange kPosition{-kWorldBound, kWorldBound};
// Angles in degrees: a turn either way at most.
inline constexpr NumberRange kAngle{-360, 360};
constexpr NumberRange Between(double lo, double hi) { return {lo, hi}; }
constexpr NumberRange Above(double lo, double hi = kDesignerBound) { return {lo, hi, true}; }
// Seconds from zero up to a bound.
constexpr NumberRange Duration(double maxSeconds) { return {0, maxSeconds}; }
}  // namespace range

// Throws FieldError naming the range and the value when `v` is outside it.
void CheckNumber(double v, const NumberRange& r, bool whole = false);

// A JSON number within `r` (and, for a whole-number T, within T's own range: never wrapped).
template <class T>
T ReadNumber(const nlohmann::json& j, const NumberRange& r = range::kAny) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) throw FieldError("expected " + r.Describe(true) + ", got " + JsonExcerpt(j));
        // Within the double range check first, so the cast below cannot wrap.
        const double d = j.is_number_unsigned() ? static_cast<double>(j.get<uint64_t>())
                                                : static_cast<double>(j.get<int64_t>());
        NumberRange own = r;
        if (own.min < static_cast<double>(std::numeric_limits<T>::min())) own.min = std::numeric_limits<T>::min();
        if (own.max > static_cast<double>(std::numeric_limits<T>::max())) own.max = std::numeric_limits<T>::max();
        CheckNumber(d, own, true);
        return j.is_number_unsigned() ? static_cast<T>(j.get<uint64_t>()) : static_cast<T>(j.get<int64_t>());
    } else {
        if (!j.is_number()) throw FieldError("expected " + r.Describe() + ", got " + JsonExcerpt(j));
        const double d = j.get<double>();
        CheckNumber(d, r);
        return static_cast<T>(d);
    }
}

}  // namespace engine
