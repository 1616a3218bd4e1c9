#pragma once
// The record of a free or held ranged item, shared by the fighter that takes it and the item's
// gun: its kind, whether it was taken, whether its holder can no longer fire, and the holder's
// facing. A free item nobody takes removes itself `lifetime` seconds after it was made.
#include "engine/core/component.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/item_search.h"
#include "game/weapons/firearms/ranged_item_type.h"

namespace game {

class RangedManager : public engine::Component, public IRangedItem, public ISearchableItem {
public:
    RangedItemType itemTypeRanged = RangedItemType::Cross;
    bool isPicked = false;
    bool isStop = false;  // set for good by the holder's death, freezing or broken arm
    int direction = 1;    // +1: the holder faces its side's forward way; -1: it turned about
    float lifetime = 10;  // seconds a free item waits for a fighter

    void Awake() override;

    bool IsPicked() const override { return isPicked; }
    bool LeavesShieldHandFree() const override { return IsOneHanded(itemTypeRanged); }

private:
    void DespawnIfNotPicked();
};

}  // namespace game
