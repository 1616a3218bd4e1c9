/*
 * Carries a charge from arming to its single firing. Derived classes start a watch, at once or
 * through WaitForBattle, and their check calls Fire, which stops the watch, runs the blast and
 * destroys the object.
 */
#include "game/weapons/explosives/charge.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/core/game_manager.h"

namespace game {

void Charge::WaitForBattle(bool left, std::function<void()> battle) {
    GameManager* gm = GameManager::Instance.get();
    // Without a game manager the charge never arms.
    if (!gm) return;
    (left ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, battle);
    subscribed_ = true;
    if (gm->isBattle) battle();
}

void Charge::OnDestroy() {
    if (!subscribed_) return;
    if (GameManager* gm = GameManager::Instance.get()) {
        // The side isn't remembered, so both lists are cleared of handlers that would otherwise
        // call a destroyed charge.
        gm->m_StartAction_L.RemoveOwner(this);
        gm->m_StartAction_R.RemoveOwner(this);
    }
}

void Charge::StartWatch(std::function<void()> check) { InvokeRepeating(std::move(check), kArmDelay, kCheckPeriod); }

void Charge::Fire(const std::function<void()>& blast) {
    if (spent_) return;
    // Set before the blast runs, so a Fire call made from within it returns at once.
    spent_ = true;
    CancelInvoke();
    blast();
    world().Destroy(&gameObject());
}

bool Charge::AnyNear(engine::Vec2 at, float radius, engine::LayerMask mask) {
    // An empty mask reports nobody near without running a query.
    return mask != 0 && engine::Physics2D::OverlapCircle(at, radius, mask) != nullptr;
}

engine::GameObject* Charge::SpawnTopping(const engine::TemplateRef& effect, float seconds, engine::Vec3 at) {
    if (!effect) return nullptr;
    engine::GameObject& copy = world().Instantiate(*effect.get(), at, effect.get()->root().euler);
    world().Destroy(&copy, seconds);
    return &copy;
}

engine::GameObject* Charge::SpawnTopping(const engine::TemplateRef& effect, float seconds) {
    return SpawnTopping(effect, seconds, transform().position());
}

}  // namespace game
