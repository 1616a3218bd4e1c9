#pragma once
// An armour pick-up (also the jetpack and the flying broom): removes itself 4 s (jetpack) or
// 7 s (every other kind) after it was created unless a fighter took it. The first body part of
// either side that overlaps its trigger gets its `health` bonus for its whole fighter, once.
#include "engine/core/component.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/item_search.h"
#include "game/weapons/melee/melee_kinds.h"

namespace game {

class IBodyPartDamage;

class ArmorManager : public engine::Component, public IArmorItem, public ISearchableItem {
public:
    ArmorKind item = ArmorKind::MilitaryArmor;
    int health = 0;
    bool isPicked = false;
    int i = 0;  // 1 once the bonus was given

    static constexpr float kDespawnDelay = 7;
    static constexpr float kJetPackDespawnDelay = 4;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void GiveBonus(IBodyPartDamage& part);

    bool IsPicked() const override { return isPicked; }
    bool IsJetPack() const override { return item == ArmorKind::JetPack; }

private:
    void DespawnIfNotPicked();
};

}  // namespace game
