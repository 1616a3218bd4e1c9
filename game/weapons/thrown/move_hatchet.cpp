/*
 * Turns the hatchet a little each frame while isMove holds; a collision can clear that flag, but
 * the removal timer started in Awake runs on regardless.
 */
#include "game/weapons/thrown/move_hatchet.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/weapons/thrown/flight_attitude.h"

namespace game {

RB_COMPONENT(MoveHatchet) {
    f.Field("speed", &MoveHatchet::speed);
    f.Field("isLeft", &MoveHatchet::isLeft);
}

void MoveHatchet::Awake() {
    isMove = true;
    world().Destroy(&gameObject(), kLifetime);
}

void MoveHatchet::Update() {
    if (!isMove) return;
    const engine::Vec3 e = transform().localEulerAngles();
    // Scaled by the frame time, so a speed of 360 turns it 180 degrees in half a second at any
    // frame rate.
    transform().SetLocalEulerAngles({e.x, e.y, e.z + speed * engine::Time::deltaTime()});
}

void MoveHatchet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* struck = collision.gameObject;
    if (!struck) return;
    // The side is negated to get the opponents: a hatchet with isLeft set looks for "PlayerR".
    const int enemyLayer = world().layers().NameToLayer(TeamBodyLayer(!isLeft));
    if (struck->layer() == enemyLayer && struck->GetComponent<IBodyPartDamage>()) isMove = false;
}

}  // namespace game
