#pragma once
// The burn of an animal's attack effect (the dragon's fire, the beasts' claws): each collider
// that enters the trigger is burned once, and every damage receiver on its object takes the
// damage in a fixed order: a body part (with the push), a tower, a pet's hit box; then, only
// on objects bearing the target tag of the fire's side, a pet and a war machine.
//
// The effect object lies on its side's shot layer, which never meets its own side's fighters
// or pets, so in practice the fire burns only the other side.
#include <string>

#include "engine/core/component.h"

namespace game {

class PetAttackDamage : public engine::Component {
public:
    int damage = 0;
    int force = 0;
    bool isLeft = false;
    std::string targetTag_L = "PetR", targetTag_R = "PetL";  // the other side's pets

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The burn of one object, as a collider of it entering the fire does it.
    void Hit(engine::GameObject& o);
};

}  // namespace game
