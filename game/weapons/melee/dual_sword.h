#pragma once
// The trigger of a hand-held blade (the dual swords, the chain-sword axes, the twin blades, the
// staff, the flying sword): while it lies on a held-weapon layer, whatever damageable thing
// it starts to pass through takes a fresh draw from [damage_Min, damage_Max) per receiver: body
// parts (stabbed with `force`), machines, pets and pet hit boxes. Towers are not hurt.
#include "engine/core/component.h"

namespace game {

class DualSword : public engine::Component {
public:
    int damage_Min = 0;
    int damage_Max = 0;
    int force = 0;
    int damage = 0;  // the latest draw

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
