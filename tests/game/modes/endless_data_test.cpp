// The endless mode's data: the 30 waves as the designer wrote them (counts, the cases the wave
// table is known by, the cycle), the shop's rows by family, the reinforcement tiers, and the
// errors a bad file stops the start with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "game/core/data_file.h"
#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/endless_shop.h"
#include "game/modes/endless/endless_waves.h"
#include "game/core/match_fixture.h"

namespace {

using game::EndlessWaves;
using game::WaveEntry;

std::string Dir() { return testing_support::DataDir() + "/modes/endless/"; }

// The table is loaded once, on the first call, and shared by the tests that use it. The 16 is the
// number of spawn points a wave may name, so points 0 to 15 are accepted and "at 16" is an error,
// as the bad-file cases below show.
const EndlessWaves& Waves() {
    static const EndlessWaves w = EndlessWaves::Load(Dir() + "waves.json", {}, 16);
    return w;
}

// Counts equipment and units together. Wave(n) is null outside 1 to 30 and the result is used
// unchecked, so callers keep n in that range.
int Copies(int n) { return static_cast<int>(Waves().Wave(n)->size()); }

TEST(EndlessWaves, UnitsPerWaveAsDesigned) {
    // Waves are numbered from 1 and this array from 0, so wave n is compared with units[n - 1]:
    // wave 24 reads units[23], which is 16.
    const int units[30] = {3, 5, 6, 9, 10, 12, 12, 13, 13, 15, 9, 12, 10, 11, 9,
                           10, 9, 10, 9, 11, 16, 14, 15, 16, 15, 15, 17, 18, 19, 22};
    // An ASSERT, because the loop below dereferences Wave(n) for n up to 30 and would read through
    // null if the table were shorter.
    ASSERT_EQ(Waves().count(), 30);
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(Waves().Units(n), units[n - 1]) << "wave " << n;
        // Equipment first, then units; 6 to 51 copies, 3 to 22 of them units.
        const auto& w = *Waves().Wave(n);
        // Set at the first unit and never cleared within a wave, so a single piece of equipment
        // after that unit fails the check, wherever it stands.
        bool unitsBegun = false;
        for (const WaveEntry& e : w) {
            if (e.unit) unitsBegun = true;
            EXPECT_FALSE(unitsBegun && !e.unit) << "wave " << n << ": equipment after a unit";
            EXPECT_LT(e.point, 16) << "wave " << n;
        }
        EXPECT_GE(Copies(n), 6);
        EXPECT_LE(Copies(n), 51);
    }
}

TEST(EndlessWaves, KnownCases) {
    EXPECT_EQ(Waves().Units(14), 11);
    EXPECT_EQ(Waves().Units(30), 22);
    EXPECT_EQ(Copies(24), 51);
    // The largest wave by units need not be the largest by copies: wave 24 has 51 copies but 16
    // units, while wave 30 holds the most units, 22.
    int most = 0;
    for (int n = 1; n <= 30; ++n) most = std::max(most, Waves().Units(n));
    EXPECT_EQ(most, 22);
    // Wave 28: point 10 gets the battleRobot, the dragon and the rocketCart.
    std::vector<std::string> at10;
    for (const WaveEntry& e : *Waves().Wave(28))
        if (e.unit && e.point == 10) at10.push_back(e.templateName);
    // The vectors are compared in order, so this also fixes the order in which the three units
    // come at the point, not just which ones they are.
    EXPECT_EQ(at10, (std::vector<std::string>{"battleRobot_R", "dragon_R", "rocketCart_R"}));
    // Wave 2 puts the later entries at points 1, 2 and 0 rather than past its first three.
    for (const WaveEntry& e : *Waves().Wave(2)) EXPECT_LT(e.point, 3);
    // Wave 23 leaves point 13 empty.
    for (const WaveEntry& e : *Waves().Wave(23)) EXPECT_NE(e.point, 13);
}

TEST(EndlessWaves, CycleRunsOneToThirtyThenTwoToThirty) {
    // The second argument of Next is the wave the cycle returns to. From 0 to 29 the answer is
    // current + 1. Wave 30 and values outside the range, such as 31 and -4, go to 2, so wave 1 is
    // not repeated in later rounds.
    struct Case {
        int current, next;
    } cases[] = {{0, 1}, {1, 2}, {29, 30}, {30, 2}, {2, 3}, {31, 2}, {-4, 2}};
    for (const Case& c : cases) EXPECT_EQ(Waves().Next(c.current, 2), c.next) << c.current;
    EXPECT_EQ(Waves().Wave(0), nullptr);
    EXPECT_EQ(Waves().Wave(31), nullptr);
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// loader opens the file. Opening it also truncates what an earlier case wrote.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(EndlessWaves, BadFilesNameFileWaveAndGroup) {
    const std::string path = (std::filesystem::temp_directory_path() / "endless_waves_bad.json").string();
    // Each text breaks one rule: a point past 15, a unit listed as equipment, a wave without
    // units, and a file without waves. `says` is the place in the file that the error message has
    // to name, with indices counted from 0.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"waves": [{"equipment": [], "units": ["Ragdoll_R at 16"]}]})", "waves[0].units[0]"},
        {R"({"waves": [{"equipment": ["Ragdoll_R at 0"], "units": ["Ragdoll_R at 1"]}]})", "waves[0].equipment[0]"},
        {R"({"waves": [{"equipment": ["knife_R at 0"], "units": []}]})", "waves[0].units"},
        {R"({"waves": []})", "waves"},
    };
    for (const Case& c : cases) {
        Write(path, c.text);
        try {
            EndlessWaves::Load(path, {}, 16);
            // Reached only when the load did not throw. An exception of another type passes the
            // catch below and fails the whole test.
            ADD_FAILURE() << c.text;
        } catch (const game::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

TEST(EndlessShopTable, EveryTabAndLockAsTheShopSells) {
    const game::EndlessShop shop = game::EndlessShop::Load(Dir() + "shop.json", {}, {});
    std::map<std::string, int> byTab;
    std::set<std::string> locked;
    for (const game::ShopRow& r : shop.rows()) {
        ASSERT_EQ(r.op, "Buy_" + r.button) << "an operation is named after the item it buys";
        // The tab is the part of the button's name before the first underscore, so "Melee_Staff"
        // counts under "Melee". A name without an underscore would count as a tab of its own and
        // break the map comparison below.
        ++byTab[r.button.substr(0, r.button.find('_'))];
        if (r.reward) locked.insert(r.op);
    }
    // The eight tabs add up to 104 rows. A row added to the shop's file or moved to another tab
    // must be matched here.
    EXPECT_EQ(byTab, (std::map<std::string, int>{{"Fighter", 4}, {"Melee", 23}, {"Ranged", 21}, {"Gear", 18},
                                                 {"Machine", 10}, {"Pet", 16}, {"Bomb", 9}, {"Magic", 3}}));
    // Both sides are sets, so the order of the names is free. An extra lock fails the test just as
    // a missing one does.
    EXPECT_EQ(locked, (std::set<std::string>{"Buy_Melee_BlueLightSabre", "Buy_Melee_RedLightSabre", "Buy_Melee_Staff", "Buy_Ranged_AutoShotgun",
                                             "Buy_Bomb_LaserVisor", "Buy_Ranged_MachineGun", "Buy_Ranged_TeslaGun", "Buy_Gear_StarArmour",
                                             "Buy_Gear_PowerShield", "Buy_Machine_BattleRobot", "Buy_Pet_Dragon"}));
    // The reward that unlocks a row is set per row and cannot be told from the tab: the machine
    // gun, a Ranged item, waits for the Magic reward, while the Magic tab's own staff has no lock.
    EXPECT_EQ(shop.FindOp("Buy_Ranged_MachineGun")->reward, game::RewardItem::Magic);
    EXPECT_FALSE(shop.FindOp("Buy_Magic_Staff")->reward);
    EXPECT_EQ(shop.FindOp("Buy_Magic_Teleporter")->templateName, "Teleport_L");
    EXPECT_TRUE(shop.FindOp("Buy_Machine_Drone")->asUnit);
}

TEST(EndlessShopTable, RowErrorsNameTheField) {
    const std::string path = (std::filesystem::temp_directory_path() / "endless_shop_bad.json").string();
    // The last two cases are about relations between values rather than a single bad word: a
    // repeated operation is reported at its second row, rows[1], and a whole-number range [3, 1]
    // is refused because its lower end is above its upper end.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"rows": [{"op": "A", "button": "b", "template": "t", "at": "moon"}]})", "rows[0].at"},
        {R"({"rows": [{"op": "A", "button": "b", "template": "t", "at": "fighter", "test": "tall"}]})", "rows[0].test"},
        {R"({"rows": [{"op": "A", "button": "b", "template": "t", "at": "spawnPoint", "reward": "Gold"}]})", "rows[0].reward"},
        {R"({"rows": [{"op": "A", "button": "b", "template": "t", "at": "spawnPoint"},
                      {"op": "A", "button": "c", "template": "t", "at": "spawnPoint"}]})", "rows[1].op"},
        {R"({"rows": [{"op": "A", "button": "b", "template": "t", "at": "fighter", "test": "any",
                       "offset": {"x": {"whole": [3, 1]}}}]})", "rows[0].offset.x"},
    };
    for (const Case& c : cases) {
        Write(path, c.text);
        try {
            game::EndlessShop::Load(path, {}, {});
            ADD_FAILURE() << c.text;
        } catch (const game::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

TEST(EndlessSettingsFile, TiersAndNumbersAsDesigned) {
    const game::EndlessSettings s = game::EndlessSettings::Load(Dir() + "settings.json");
    EXPECT_EQ(s.startCoins, 500);
    EXPECT_EQ(s.incomeBase, 50);
    EXPECT_EQ(s.incomeBonus, 20);
    // The waves name points 0 to 15, so at least 16 positions are needed on the right side. More
    // are allowed, hence GE.
    EXPECT_GE(s.pointRight.size(), 16u);
    // The count must hold before the lines below index the tiers up to 5.
    ASSERT_EQ(s.tiers.size(), 6u);
    const int prices[6] = {1500, 3500, 7000, 10000, 14000, 20000};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(s.tiers[i].price, prices[i]);
    using As = game::ReinforcementSpawn::As;
    EXPECT_EQ(s.tiers[0].spawns[0].as, As::Guard);   // the first guard before its bow
    EXPECT_EQ(s.tiers[1].spawns[0].as, As::Weapon);  // later tiers: the weapon first
    EXPECT_EQ(s.tiers[5].spawns[0].as, As::TowerMachine);
}

}  // namespace
