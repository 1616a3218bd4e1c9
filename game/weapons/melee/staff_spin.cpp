#include "game/weapons/melee/staff_spin.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/core/game_manager.h"

namespace game {

RB_COMPONENT(StaffSpin) {
    f.Field("isRot", &StaffSpin::isRot);
    f.Field("speed", &StaffSpin::speed);
}

// Both sides' starts set it spinning; the events skip a staff that has gone.
void StaffSpin::Awake() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->m_StartAction_L.Add(this, [this] { Battle(); });
    gm->m_StartAction_R.Add(this, [this] { Battle(); });
    if (gm->isBattle) isRot = true;
}

void StaffSpin::Update() {
    if (!isRot) return;
    const engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + speed * engine::Time::deltaTime()});
}

}  // namespace game
