#pragma once
// The battle field with the game's tables for the pets: pets, mounts and vehicles from their
// own templates, registered on the match board as the tap spawner does, and fighters beside them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/pets/pet_hit_box.h"
#include "game/pets/pet_manager.h"
#include "game/weapons/melee_fixture.h"

namespace pet_test {

using game::CharacterController;
using game::PetHitBox;
using game::ItemTypePet;
using game::PetManager;

class PetTest : public melee_test::MeleeTest {
protected:
    // A pet of a side from its template, registered as one fighter of that side.
    PetManager& Pet(const std::string& kind, bool left, float x, float y = 0) {
        engine::GameObject& o = world().Instantiate(kind + (left ? "_L" : "_R"), engine::Vec3{x, y, 0});
        left ? board->AddUnit_Left(&o, 1) : board->AddUnit_Right(&o, 1);
        PetManager* p = o.GetComponentInChildren<PetManager>();
        EXPECT_TRUE(p);
        return *p;
    }
    static PetHitBox* Box(PetManager& p) { return p.parent ? p.parent->GetComponent<PetHitBox>() : nullptr; }
    static float X(const PetManager& p) { return p.parent->transform().position().x; }
    void Battle() { gm->Btn_Battle(); }
};

}  // namespace pet_test
