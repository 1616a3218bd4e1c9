#pragma once
// A shield lying on the field: removes itself 10 s after it was created unless a fighter took it
// (the fighter's pick-up destroys it and hangs a carried shield on its left arm). The first body
// part of either side that touches it gets its `health` bonus for its whole fighter, once.
#include "engine/core/component.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/item_search.h"
#include "game/weapons/melee/melee_kinds.h"

namespace game {

class IBodyPartDamage;

class ShieldManager : public engine::Component, public IShieldItem, public ISearchableItem {
public:
    ShieldItemType item = ShieldItemType::Shield_Iron;
    int health = 0;  // bonus added to every part of the first fighter touching it
    int i = 0;        // 1 once the bonus was given
    bool isPicked = false;

    static constexpr float kDespawnDelay = 10;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Gives the bonus through this body part unless it was given already.
    void GiveBonus(IBodyPartDamage& part);

    bool IsPicked() const override { return isPicked; }

private:
    void DespawnIfNotPicked();
};

}  // namespace game
