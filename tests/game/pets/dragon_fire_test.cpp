// The burn of an attack effect: which receivers of a touched object take it, by the object's tag,
// and that the fire meets only the other side.
#include <gtest/gtest.h>

#include "game/bodyparts/touch_damage.h"
#include "game/pets/pet_attack_damage.h"
#include "game/pets/pet_fixture.h"

namespace pet_test {
namespace {

using melee_test::MachineTarget;
using melee_test::PetTarget;
using melee_test::PetZoneTarget;
using melee_test::StabTarget;
using melee_test::TowerTarget;

// Checks whom PetAttackDamage burns, first on bare objects and then in a battle scene. Each row of
// the table names the receivers an object carries and whether it has the target tag; the test
// builds that object, calls Hit directly and compares the hits each receiver recorded. Body part,
// tower and hit box take the burn without the tag, whereas a pet without it takes nothing. The
// last test switches on a dragon's own fire and compares the health of a friend and an enemy.
struct Receivers {
    const char* name;
    bool part, tower, zone, pet, machine;
    bool targetTag;
    // Hits each receiver takes: part, tower, zone, pet, machine.
    int expected[5];
};

class DragonFireTest : public PetTest, public testing::WithParamInterface<Receivers> {};

TEST_P(DragonFireTest, EachReceiverOfTheTouchedObjectTakesTheBurnByItsRule) {
    const Receivers& r = GetParam();
    engine::GameObject& fire = world().CreateObject("fire");
    auto& burn = *fire.AddComponent<game::PetAttackDamage>();
    burn.damage = 25;
    burn.force = 700;
    burn.isLeft = true;
    engine::GameObject& o = world().CreateObject("touched");
    // The tag is read from the component and belongs to the left side, matching isLeft above, so
    // the object counts as a target of this fire.
    if (r.targetTag) o.SetTag(burn.targetTag_L);
    // Receivers the row does not ask for stay null and are counted below as 0 hits.
    StabTarget* part = r.part ? o.AddComponent<StabTarget>() : nullptr;
    TowerTarget* tower = r.tower ? o.AddComponent<TowerTarget>() : nullptr;
    PetZoneTarget* zone = r.zone ? o.AddComponent<PetZoneTarget>() : nullptr;
    PetTarget* pet = r.pet ? o.AddComponent<PetTarget>() : nullptr;
    MachineTarget* machine = r.machine ? o.AddComponent<MachineTarget>() : nullptr;
    burn.Hit(o);
    const int got[5] = {part ? static_cast<int>(part->plain.size()) : 0, tower ? static_cast<int>(tower->hits.size()) : 0,
                        zone ? static_cast<int>(zone->hits.size()) : 0, pet ? static_cast<int>(pet->hits.size()) : 0,
                        machine ? static_cast<int>(machine->hits.size()) : 0};
    // The number in a failure message follows the order of the array: 0 is the part, 4 the
    // machine.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], r.expected[k]) << "receiver " << k;
    // Reading the first element is valid only when a hit was recorded, hence the test for empty.
    if (part && !part->plain.empty()) { EXPECT_EQ(part->plain[0], 25); }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DragonFireTest,
    testing::Values(Receivers{"BodyPart", true, false, false, false, false, false, {1, 0, 0, 0, 0}},
                    Receivers{"Tower", false, true, false, false, false, false, {0, 1, 0, 0, 0}},
                    Receivers{"HitBoxEitherTag", false, false, true, false, false, false, {0, 0, 1, 0, 0}},
                    Receivers{"PetWithoutTargetTag", false, false, false, true, false, false, {0, 0, 0, 0, 0}},
                    Receivers{"PetWithTargetTag", false, false, false, true, false, true, {0, 0, 0, 1, 0}},
                    Receivers{"MachineWithTargetTag", false, false, false, false, true, true, {0, 0, 0, 0, 1}},
                    Receivers{"HitBoxAndPetTwice", false, false, true, true, false, true, {0, 0, 1, 1, 0}},
                    Receivers{"NoReceiver", false, false, false, false, false, true, {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fire lies on its side's shot layer: it meets the other side's fighters and pets, never its own.
TEST_F(PetTest, TheDragonsFireBurnsTheOtherSideOnly) {
    PetManager& dragon = Pet("dragon", true, 0);
    // The friend stands at 10, between the dragon at 0 and the enemy at 12, so the fire has to
    // spare the one and still reach the other.
    CharacterController& friendFighter = Fighter(true, 0, 10);
    CharacterController& enemy = Fighter(false, 0, 12);
    Run(0.2f);
    const float friendHealth = TotalHealth(friendFighter), enemyHealth = TotalHealth(enemy);
    gm->isBattle = true;
    // The effect is switched on by hand, so the test does not depend on when the dragon would
    // attack.
    dragon.effect_Fire->SetActive(true);
    Run(0.2f);
    EXPECT_FLOAT_EQ(TotalHealth(friendFighter), friendHealth);
    EXPECT_LT(TotalHealth(enemy), enemyHealth);
}

}  // namespace
}  // namespace pet_test
