#pragma once
// The battle field with the game's tables, for the magic items: fighters of both sides, the
// items from their own templates, and small helpers to run frames until something happens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/melee_fixture.h"

namespace magic_test {

using game::CharacterController;

class MagicTest : public melee_test::MeleeTest {
protected:
    void Battle() { gm->Btn_Battle(); }
    // A fighter's part position.
    static engine::Vec2 At(const engine::Ref<engine::Rigidbody2D>& part) { return part->transform().position().xy(); }
};

}  // namespace magic_test
