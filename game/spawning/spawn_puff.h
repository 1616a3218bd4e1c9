#pragma once
// The look of the spawn effect: the sprite swells and fades out over its short life.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class SpawnPuff : public engine::Component {
public:
    float growPerSecond = 1.5f;  // added to the scale each second
    float fadeSeconds = 1.0f;

    void Start() override;
    void Update() override;

private:
    float age_ = 0;
    engine::Vec3 startScale_{1, 1, 1};
};

}  // namespace game
