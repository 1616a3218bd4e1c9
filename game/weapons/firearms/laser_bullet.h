#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// Spins a shot about its own axis at `speed` degrees per second, clockwise for positive values.
class LaserBullet : public engine::Component {
public:
    float speed = 0;
    engine::Ref<engine::Component> anim;
    engine::Ref<engine::Component> box;

    void Update() override;
};

}  // namespace game
