/*
 * Swells and fades a sprite by its age. Update adds up frame time and works out scale and alpha
 * from that total and the scale Start recorded.
 */
#include "game/spawning/spawn_puff.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

RB_COMPONENT(SpawnPuff) {
    f.Field("growPerSecond", &SpawnPuff::growPerSecond, engine::range::kNonNegative);
    f.Field("fadeSeconds", &SpawnPuff::fadeSeconds, engine::range::Duration(60));
}

void SpawnPuff::Start() { startScale_ = transform().localScale(); }

void SpawnPuff::Update() {
    age_ += engine::Time::deltaTime();
    // With growPerSecond 1.5, half a second gives 1 + 0.75 = 1.75 times the starting x and y.
    const float grow = 1 + growPerSecond * age_;
    transform().SetLocalScale({startScale_.x * grow, startScale_.y * grow, startScale_.z});
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->color.a = fadeSeconds > 0 ? std::clamp(1 - age_ / fadeSeconds, 0.0f, 1.0f) : 0;
}

}  // namespace game
