#pragma once
// The laser-bomb item: the first body part of any fighter that bumps into it puts the laser bomb
// vest of the item's own side on that fighter's torso at once, with no search and no check of
// what the fighter already wears; the item goes. Anything else touching it is ignored.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class LaserBombPickup : public engine::Component {
public:
    bool isLeft = false;  // the vest it gives: the left one when set

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Dresses the torso object; the item goes at once. The vest, or null without one.
    engine::GameObject* PutOnLaserBombVest(engine::GameObject& torso);

private:
    bool used_ = false;  // a second contact of the same step finds the item spent
};

}  // namespace game
