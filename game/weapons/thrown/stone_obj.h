#pragma once
// A thrown stone or javelin. It hurts body parts of the other team that it strikes, each time
// with a fresh random damage from [damage_Min, damage_Max); the javelin sticks in the first part
// it hurts. It is gone 1 s after its first contact with the other team's layer, or 4 s after it
// was thrown, whichever comes first. Contacts on any other layer change nothing.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class StoneObj : public engine::Component {
public:
    static constexpr float kLifetime = 4;
    static constexpr float kAfterHit = 1;

    int damage = 0;
    int damage_Min = 0;
    int damage_Max = 0;
    int force = 0;
    bool isLeft = false;
    bool isJavelin = false;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Ref<engine::Rigidbody2D> rb_;
};

}  // namespace game
