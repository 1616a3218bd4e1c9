#pragma once
// Steps every panel of the screens takes: showing or hiding an object it refers to (a missing
// one is skipped), and the button click, which sounds only with the sound setting on.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

inline void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void PlayClickSound();

}  // namespace game
