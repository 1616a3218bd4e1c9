#pragma once
// What the explosives share besides the blast itself: arming with the side's battle start, the
// watch that runs 1 s after arming and then five times a second, the once-only firing, and the
// short effects they leave (copies of an effect template that the engine removes on time).
//
// Firing is once only: a watch run, a contact and another contact of the same physics step may
// all ask to fire, and only the first does. A charge removed before its side's battle begins
// takes its own start handler with it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Transform;
}

namespace game {

class Charge : public engine::Component {
public:
    static constexpr float kArmDelay = 1;
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kEffectLife = 1;

    // True until the charge has fired.
    bool armed() const { return !spent_; }

    void OnDestroy() override;

    // Any collider of `mask` within `radius` of `at`.
    static bool AnyNear(engine::Vec2 at, float radius, engine::LayerMask mask);
    // A copy of `effect` at `at` with the template's own rotation, removed `seconds` later; the
    // copy, or null when the template is unset.
    engine::GameObject* SpawnTopping(const engine::TemplateRef& effect, float seconds, engine::Vec3 at);
    engine::GameObject* SpawnTopping(const engine::TemplateRef& effect, float seconds = kEffectLife);

protected:
    // Runs `battle` when the side's battle starts, or at once when it has begun.
    void WaitForBattle(bool left, std::function<void()> battle);
    // `check` 1 s from now, then every 0.2 s while the object lives.
    void StartWatch(std::function<void()> check);
    // The first call runs `blast` and removes the charge's object (ending its watch); later
    // calls do nothing.
    void Fire(const std::function<void()>& blast);

private:
    bool spent_ = false;
    bool subscribed_ = false;
};

}  // namespace game
