#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

// Keeps a flying body pointed along its velocity.
class ArrowBazooka : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool isHit = false;

    void Awake() override;
    void Update() override;
};

}  // namespace game
