#pragma once
// A bomb pick-up lying on the field. The fighters of its side go for it; the first whose body
// touches it wears the suit of its kind (the fighter's Pick_Bomb). It removes itself 10 s after
// it was made unless taken, before or during a battle alike.
#include "engine/core/component.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/worn_items.h"

namespace game {

class BombManager : public engine::Component, public IBombItem, public IBombDescriptor {
public:
    BombKind item = BombKind::Bomb;
    bool isPicked = false;

    static constexpr float kDespawnDelay = 10;

    void Awake() override;
    void DestroyIfNotPicked();

    BombKind BombItemKind() const override { return item; }
    void MarkPicked() override { isPicked = true; }
};

}  // namespace game
