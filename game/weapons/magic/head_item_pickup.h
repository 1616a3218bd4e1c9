#pragma once
// A head-item pick-up lying on the field: the four beam heads, the tesla helmet and the pumpkin
// head. The fighters of its side go for it; the first whose body touches it wears the matching
// head item (the fighter's Pick_HeadItem). It removes itself 10 s after it was made unless taken.
#include "engine/core/component.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/worn_items.h"

namespace game {

class HeadItemPickup : public engine::Component, public IHeadItemPickup, public IHeadItemDescriptor {
public:
    BlastItemType item = BlastItemType::LaserVisor;
    bool isPicked = false;

    static constexpr float kDespawnDelay = 10;

    void Awake() override;
    void DestroyIfNotPicked();

    BlastItemType HeadItemKind() const override { return item; }
    void MarkPicked() override { isPicked = true; }
};

}  // namespace game
