/*
 * Checks numbers before they reach Box2D and logs the ones it turns down. The Accept functions
 * test a list of floats and pass a failure to the two logging functions, so the caller has just a
 * bool to act on.
 */
#include "engine/physics/physics_guard.h"

#include <sstream>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_impl.h"

namespace engine {

namespace {
// An empty list passes; infinities fail just as NaN does.
bool AllFinite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Prints the whole list, good values included, so the log shows which argument was bad, such as
// "(1, nan)".
std::string Listed(std::initializer_list<float> values) {
    std::ostringstream out;
    out << "(";
    const char* sep = "";
    for (float v : values) {
        out << sep << v;
        sep = ", ";
    }
    out << ")";
    return out.str();
}
}  // namespace

void LogRefusal(const Component& who, const char* call, const std::string& why) {
    LogWarning("physics: ", call, " refused on \"", who.gameObject().name(), "\": ", why);
}

void LogQueryRefusal(const char* call, const std::string& why) {
    LogWarning("physics: ", call, " refused: ", why);
}

bool AcceptFinite(const Component& who, const char* call, std::initializer_list<float> values) {
    if (AllFinite(values)) return true;
    LogRefusal(who, call, "not finite " + Listed(values));
    return false;
}

bool AcceptFiniteQuery(const char* call, std::initializer_list<float> values) {
    if (AllFinite(values)) return true;
    LogQueryRefusal(call, "not finite " + Listed(values));
    return false;
}

// The matrix entries cover scale, since an infinite scale can leave position and angle finite.
bool AcceptPose(const Component& who, const char* call, const BodyPose& p) {
    return AcceptFinite(who, call, {p.position.x, p.position.y, p.angle, p.shape.a, p.shape.b, p.shape.c, p.shape.d});
}

}  // namespace engine
