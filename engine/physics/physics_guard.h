#pragma once
// Defence at the physics engine's edge. Box2D asserts on a non-finite position, velocity, force
// or ray rather than refusing it, so one bad number from outside would end the game. Every entry
// point that takes such a number (creating or moving a body, pushing it, a query) checks it here
// first: a refused call changes nothing and says so in one log line naming the object.
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Component;
struct BodyPose;

// True when every value is finite; otherwise logs "physics: <call> refused on "<object>": ..."
// and returns false.
bool AcceptFinite(const Component& who, const char* call, std::initializer_list<float> values);
// The same for a query, which has no object: the line names the query.
bool AcceptFiniteQuery(const char* call, std::initializer_list<float> values);
// A placement taken from an object's transform: position, angle and scale all finite.
bool AcceptPose(const Component& who, const char* call, const BodyPose& pose);
// Logs a refusal the checks above do not cover (a negative drag, a zero-length ray...).
void LogRefusal(const Component& who, const char* call, const std::string& why);
void LogQueryRefusal(const char* call, const std::string& why);

}  // namespace engine
