#pragma once
// A magic projectile: it ends on its first solid contact, and when what it struck is a fighter's
// body part (of either side) it first leaves its hit effect at that part's own position, with
// the effect template's rotation. It deals no damage and pushes nothing (a damage component on
// the same shot may), and has no motion or time limit of its own.
#include "engine/core/component.h"
#include "engine/core/field_codec.h"

namespace engine {
class Transform;
}

namespace game {

class BulletMagic : public engine::Component {
public:
    engine::TemplateRef Effect;

    // A copy of `effect` at `at`'s world position with the template's own rotation, no parent.
    void Spawn_Topping(const engine::TemplateRef& effect, const engine::Transform& at);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
