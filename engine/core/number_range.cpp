/*
 * Words a number range for error messages and throws FieldError when a value lies outside it,
 * quoting the same bounds that were tested.
 */
#include "engine/core/number_range.h"

#include <sstream>

namespace engine {

namespace {
std::string Format(double v) {
    std::ostringstream out;
    // The stream's default of six digits would shorten 1234.5678 to 1234.57.
    out.precision(10);
    out << v;
    return out.str();
}
}  // namespace

std::string NumberRange::Describe(bool whole) const {
    const std::string what = whole ? "a whole number " : "a number ";
    if (aboveMin) return what + "above " + Format(min) + ", at most " + Format(max);
    return what + "from " + Format(min) + " to " + Format(max);
}

void CheckNumber(double v, const NumberRange& r, bool whole) {
    if (!r.Contains(v)) throw FieldError("expected " + r.Describe(whole) + ", got " + Format(v));
}

}  // namespace engine
