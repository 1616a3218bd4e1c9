#pragma once
// A short effect that removes itself `seconds` after it was made (the magic shots' sparkle).
#include "engine/core/component.h"

namespace game {

class EffectLifetime : public engine::Component {
public:
    float seconds = 1;
    void Awake() override;
};

}  // namespace game
