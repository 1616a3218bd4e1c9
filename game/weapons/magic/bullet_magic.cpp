/*
 * On a solid contact, looks for an IBodyPartDamage on the struck object to decide whether to leave
 * the effect, then destroys the shot whatever it struck.
 */
#include "game/weapons/magic/bullet_magic.h"

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"

namespace game {

RB_COMPONENT(BulletMagic) { f.Field("Effect", &BulletMagic::Effect); }

void BulletMagic::Spawn_Topping(const engine::TemplateRef& effect, const engine::Transform& at) {
    // An unset template is skipped here, so a shot without an effect still goes on to its own
    // removal.
    if (!effect) return;
    const engine::Template& t = *effect.get();
    world().Instantiate(t, at.position(), t.root().euler);
}

void BulletMagic::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* struck = collision.gameObject;
    if (struck && struck->GetComponent<IBodyPartDamage>()) Spawn_Topping(Effect, struck->transform());
    world().Destroy(&gameObject());
}

}  // namespace game
