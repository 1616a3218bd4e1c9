// Bleeding out: once started, every part drains its copy of the fighter's total health, one
// step per 0.01 s of game time whatever the frame rate, until the fighter dies. The drain per
// step is the wound table's: robot 150, bamboo and human 30, skeleton 1 (it crumbles).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "body_fixture.h"
#include "game/bodyparts/wound_table.h"
#include "game/core/data_file.h"
#include "support/temp_folder.h"

namespace bodyparts_test {
namespace {

struct BleedCase {
    const char* what;
    Skin skin;
    float total;     // the fighter's total health (every part's copy)
    int deathStep;   // the step that reaches 0; -1: never
    float frame;     // frame length the run uses
};

class BleedOut : public BodyTest, public ::testing::WithParamInterface<BleedCase> {};

TEST_P(BleedOut, StepsToDeath) {
    const BleedCase& c = GetParam();
    TestFighter f = Build(c.skin, true, c.total / 12);
    ASSERT_FLOAT_EQ(f.part(BodyPartType::Head).totalHealth, c.total);
    Frames(1, c.frame);
    const double start = world.clock().time;
    f.part(BodyPartType::Chest).StartBleedingOut();
    EXPECT_TRUE(f.fighter->isBleedingOut);
    for (BodyPart* p : f.parts) EXPECT_TRUE(p->isBleeding);

    // Step n runs (n - 1) x 0.01 s after the start, at the first frame that reaches that time.
    const double due = start + (c.deathStep - 1) * 0.01;
    while (!f.fighter->isDie && world.clock().time < due + 1) Frames(1, c.frame);
    ASSERT_TRUE(f.fighter->isDie);
    EXPECT_GE(world.clock().time + 1e-6, due);
    EXPECT_LT(world.clock().time, due + c.frame + 1e-6);
    for (BodyPart* p : f.parts) EXPECT_LE(p->totalHealth, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Skins, BleedOut,
    ::testing::Values(BleedCase{"robot 3000", Skin::Android, 3000, 20, 1.0f / 60},
                      BleedCase{"robot 1000", Skin::Android, 1000, 7, 1.0f / 60},
                      BleedCase{"human 3000", Skin::Ragdoll, 3000, 100, 1.0f / 60},
                      BleedCase{"human 1000", Skin::Ragdoll, 1000, 34, 1.0f / 60},
                      BleedCase{"bamboo 1200", Skin::Bamboo, 1200, 40, 1.0f / 60},
                      BleedCase{"human 3000 at 10 frames a second", Skin::Ragdoll, 3000, 100, 0.1f},
                      BleedCase{"robot 3000 at 200 frames a second", Skin::Android, 3000, 20, 0.005f},
                      BleedCase{"skeleton 300", Skin::Bone, 300, 300, 1.0f / 60}));

class BleedStart : public BodyTest {};

// A skin the table gives no drain never dies of bleeding, and its routines end at once.
TEST_F(BleedStart, ASkinWithoutDrainKeepsItsHealth) {
    const char* env = std::getenv("RB_DATA_DIR");
    const std::string path = std::string(env && *env ? env : RB_DATA_DIR) + "/bodyparts/wounds.json";
    nlohmann::json doc = game::ReadJsonFile(path);
    doc["bleedDrain"]["bone"] = 0;
    TempFolder dir;
    std::ofstream(dir.File("wounds.json")) << doc.dump();
    game::WoundTable::SetCurrent(game::WoundTable::Load(dir.File("wounds.json")));
    struct Restore {
        std::string path;
        ~Restore() { game::WoundTable::SetCurrent(game::WoundTable::Load(path)); }
    } restore{path};
    TestFighter f = Build(Skin::Bone, true, 3000.0f / 12);
    f.part(BodyPartType::Chest).StartBleedingOut();
    Frames(180, 1.0f / 60);
    EXPECT_FALSE(f.fighter->isDie);
    EXPECT_FLOAT_EQ(f.part(BodyPartType::Head).totalHealth, 3000);
    EXPECT_EQ(world.scheduler().RoutineCount(&f.part(BodyPartType::Head)), 0u) << "its routine has ended";
}

TEST_F(BleedStart, SmallTotalDiesInsideTheStart) {
    TestFighter f = Build(Skin::Android, true, 100.0f / 12);
    f.part(BodyPartType::Head).StartBleedingOut();
    EXPECT_TRUE(f.fighter->isDie);
    EXPECT_FLOAT_EQ(f.part(BodyPartType::Head).totalHealth, -50);
}

TEST_F(BleedStart, StartsOncePerFighter) {
    TestFighter f = Build(Skin::Ragdoll);
    f.part(BodyPartType::Head).StartBleedingOut();
    f.part(BodyPartType::UpHandLeft).StartBleedingOut();
    for (BodyPart* p : f.parts) EXPECT_EQ(world.scheduler().RoutineCount(p), 1u);
}

TEST_F(BleedStart, UnguardedStartRunsOneMoreRoutine) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& head = f.part(BodyPartType::Head);
    head.StartPartBleedOut();
    head.StartPartBleedOut();
    EXPECT_EQ(world.scheduler().RoutineCount(&head), 2u);
    EXPECT_FALSE(f.fighter->isBleedingOut);
}

TEST_F(BleedStart, NothingToDrainEndsWithoutDeath) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& head = f.part(BodyPartType::Head);
    head.totalHealth = 0;
    head.StartPartBleedOut();
    Frames(10);
    EXPECT_FALSE(f.fighter->isDie);
    EXPECT_EQ(world.scheduler().RoutineCount(&head), 0u);
}

TEST_F(BleedStart, ArmourHardensPartsButDoesNotLengthenTheBleeding) {
    TestFighter f = Build(Skin::Ragdoll, true, 100);
    f.part(BodyPartType::Belly).TakeDamage_Armor(100);
    f.part(BodyPartType::Head).TakeDamage_Shield(50);
    for (BodyPart* p : f.parts) {
        EXPECT_FLOAT_EQ(p->health, 250);
        EXPECT_FLOAT_EQ(p->totalHealth, 1200);
    }
}

TEST_F(BleedStart, SwitchedOffLimbDoesNotBleed) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& arm = f.part(BodyPartType::LowerHandRight);
    arm.gameObject().SetActive(false);
    f.part(BodyPartType::Head).StartBleedingOut();
    EXPECT_EQ(world.scheduler().RoutineCount(&arm), 0u);
    EXPECT_EQ(world.scheduler().RoutineCount(&f.part(BodyPartType::Head)), 1u);
}

}  // namespace
}  // namespace bodyparts_test
