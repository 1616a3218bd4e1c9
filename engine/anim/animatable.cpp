/*
 * Routes one float to whatever the property name stands for: transform values and the active flag
 * are matched here, and other names are offered to the object's Animatable components.
 */
#include "engine/anim/animatable.h"

#include "engine/core/game_object.h"

namespace engine {

bool ApplyAnimatedValue(GameObject& target, std::string_view property, float value) {
    Transform& t = target.transform();
    if (property == "x" || property == "y") {
        // Changes one axis in a copy, so separate "x" and "y" curves don't undo each other.
        Vec3 p = t.localPosition();
        (property == "x" ? p.x : p.y) = value;
        t.SetLocalPosition(p);
        return true;
    }
    if (property == "angle") {
        t.SetLocalRotation(value);
        return true;
    }
    if (property == "scaleX" || property == "scaleY") {
        Vec3 s = t.localScale();
        (property == "scaleX" ? s.x : s.y) = value;
        t.SetLocalScale(s);
        return true;
    }
    if (property == "active") {
        const bool on = value >= 0.5f;
        // Curves rewrite their value on every sample, so SetActive is called only on a real
        // change.
        if (target.activeSelf() != on) target.SetActive(on);
        return true;
    }
    return target.FindComponent<Animatable>([&](Animatable& a) { return a.SetAnimatedValue(property, value); });
}

}  // namespace engine
