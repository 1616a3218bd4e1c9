#pragma once
// Properties a clip may drive. Every object has the built-in ones:
//   "x", "y"              local position
//   "angle"               local rotation (degrees)
//   "scaleX", "scaleY"    local scale
//   "active"              object active when the value is at least 0.5
// A component offers more by implementing Animatable: it answers the property names it owns
// (a body part's "targetRotation", a sprite's "alpha") and returns false for the others.
#include <string_view>

namespace engine {

class GameObject;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual bool SetAnimatedValue(std::string_view property, float value) = 0;
};

// Writes one animated value to an object: built-ins first, then its Animatable components in
// order. Returns false when nothing on the object owns the property.
bool ApplyAnimatedValue(GameObject& target, std::string_view property, float value);

}  // namespace engine
