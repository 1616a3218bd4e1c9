// Whole matches: armed fighters against bare-handed ones, from the battle button to the last
// fighter standing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "game/core/data_tables.h"
#include "game/weapons/firearm_fixture.h"

namespace weapons_test {
namespace {

class MatchTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        UseGameTables();
    }

    // Two armed left fighters against two bare-handed right ones of the same skins (a human and
    // a robot); +1 when the left side wins, -1 when the right side does, 0 when neither has won
    // after `limit` seconds.
    int Match(uint64_t seed, const std::string& weapon, float limit = 90) {
        NewWorld();
        SetUp();
        world().random().Seed(seed);
        for (int k = 0; k < 2; ++k) {
            game::CharacterController& armed = Place(k, true, -14.0f + 5.0f * static_cast<float>(k));
            Place(k, false, 14.0f - 5.0f * static_cast<float>(k));
            Run(0.05f);
            armed.Pick_Ranged(&world().Instantiate(weapon, engine::Vec3{0, 40, 0}));
        }
        Run(1.0f);
        gm->Btn_Battle();
        const double start = world().clock().time;
        while (world().clock().time - start < limit) {
            world().Frame(kFrame);
            if (board->value_Right == 0) return 1;
            if (board->value_Left == 0) return -1;
        }
        return 0;
    }
};

TEST_F(MatchTest, GunmenBeatBareHandedFightersOfTheSameSkins) {
    for (const char* weapon : {"Pistol_L", "Rifle_L", "Shotgun_L", "Bow_L"})
        for (uint64_t seed : {1, 2}) EXPECT_EQ(Match(seed, weapon), 1) << weapon << ", seed " << seed;
}

// Not run by default: prints how every left item fares against bare hands, for balancing.
TEST_F(MatchTest, DISABLED_EveryWeaponAgainstBareHands) {
    const char* items[] = {"cross_L", "Bow_L", "Flame_L", "Javelin_L", "Hatchet_L", "Machine_L", "Magic_L", "ThrowingStars_L",
                           "Pistol_L", "Revolver_L", "Rifle_L", "Rocket_L", "Shotgun_L", "Sniper_L", "Sonic_L",
                           "stone_L", "tesla_L", "xm25_L", "ShotgunAuto_L", "Bazooka_L", "Grenade_L", "Molotov_L",
                           "GrenadeLauncher_L", "m1911_L", "m249_L"};
    for (const char* item : items) {
        int score = 0;
        for (uint64_t seed = 1; seed <= 3; ++seed) score += Match(seed, item, 60);
        std::printf("%-14s %+d\n", item, score);
    }
}

}  // namespace
}  // namespace weapons_test
