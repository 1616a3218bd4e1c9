// Bad designer values through the real loaders: each row puts one value into a copy of the
// shipped data, and the load must stop naming the file, the field and what was allowed. A value
// of the wrong JSON type is named by its path too, by the one reader every loader goes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/audio/sound_library.h"
#include "engine/core/json_text.h"
#include "engine/core/layers.h"
#include "game/bodyparts/wound_table.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/layer_setup.h"
#include "game/fighter/pickup_tables.h"
#include "game/modes/endless/endless_data.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/analytics/notification_data.h"
#include "game/ui/coin_reward_table.h"
#include "game/weapons/firearms/ranged_kinds.h"
#include "loaded_game_data.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks that a bad value in a shipped data file stops its loader with a message naming the place.
// The first test copies the whole data folder once; for each row it parses the shipped file, sets
// one value, writes the result into the copy, runs the loader kLoaders holds for that file and
// then restores the copy. LoadEndless serves all three endless files, because that loader takes a
// folder, and it checks them against item tables loaded beforehand from the real data. The second
// test skips the files and passes small documents straight to WithJsonPaths.
void LoadEndless(const std::string& dir) {
    const game::DataTables& tables = testing_support::LoadedGameData().tables;
    game::LoadEndlessData(dir + "/modes/endless", &tables.dataItemTemplates.data, &tables.items);
}

// A value of lists inside lists, `depth` deep.
json Nested(int depth) {
    // The innermost empty list is already one level, so the loop starts at 1: Nested(3) gives
    // [[[]]].
    json j = json::array();
    // json::array is spelled out because plain braces around a single json value can be taken as a
    // copy of it, which would add no level.
    for (int i = 1; i < depth; ++i) j = json::array({std::move(j)});
    return j;
}

// [0, 1, 2, ...], `count` numbers long.
json Counting(int count) {
    // Counting(100000) is more than half a million characters as text, so a message that quoted it
    // whole would be unreadable; the row that uses it expects only the first numbers and an
    // ellipsis.
    json j = json::array();
    for (int i = 0; i < count; ++i) j.push_back(i);
    return j;
}

// How each file is read at start-up, given the data folder.
const std::map<std::string, std::function<void(const std::string&)>> kLoaders = {
    {"weapons/melee_kinds.json", [](const std::string& dir) { game::PickupTables::Load(dir); }},
    {"weapons/armour_suits.json", [](const std::string& dir) { game::PickupTables::Load(dir); }},
    {"weapons/ranged_kinds.json", [](const std::string& dir) { game::RangedKinds::Load(dir + "/weapons/ranged_kinds.json"); }},
    {"bodyparts/wounds.json", [](const std::string& dir) { game::WoundTable::Load(dir + "/bodyparts/wounds.json"); }},
    {"ui/coin_rewards.json", [](const std::string& dir) { game::CoinRewardTable::Load(dir + "/ui/coin_rewards.json"); }},
    {"services/ads.json", [](const std::string& dir) { game::LoadAdsSettings(dir + "/services/ads.json"); }},
    {"services/notifications.json",
     [](const std::string& dir) { game::LoadNotificationData(dir + "/services/notifications.json"); }},
    {"sounds.json", [](const std::string& dir) { engine::SoundLibrary().LoadSynthFile(dir + "/sounds.json"); }},
    {"layers.json", [](const std::string& dir) {
         // The names go into a local Layers object, so a spoiled layer list is thrown away with it
         // once the load ends.
         engine::Layers layers;
         game::LoadLayers(layers, dir + "/layers.json");
     }},
    {"modes/endless/settings.json", LoadEndless},
    {"modes/endless/shop.json", LoadEndless},
    {"modes/endless/waves.json", LoadEndless},
};

TEST(DataFiles, ABadValueStopsTheLoadNamingFileFieldAndRange) {
    struct Case {
        // Path below the data folder. It is also the key into kLoaders, so a new file needs an
        // entry there before a row can use it.
        const char* file;
        // A JSON pointer, so /kinds/Knife/walk/1 is element 1 of a list, which the message writes
        // as walk[1]. Assigning through a pointer whose last key does not exist creates that key,
        // which is how the unknown-key rows such as /towerHealthh get their fault.
        const char* pointer;  // where the bad value goes
        json value;
        // Compared as a substring, so a row may stop before the end of the message. "expected a
        // number above 0" on its own leaves the upper limit and the quoted value unchecked.
        const char* message;  // after "<file>: "
    };
    // Some values are chosen to be lost in a narrower type: 3000000000 is above the largest 32-bit
    // int, 2147483647, and 1e39 is above the largest float, about 3.4e38. The range has to be
    // tested on the number as written, before it is converted. 1e37 still fits a float, so there
    // only the range itself can refuse it.
    const Case cases[] = {
        // Melee kinds, shields and suits.
        {"weapons/melee_kinds.json", "/kinds/Sword/reach", -7, "kinds.Sword.reach: expected a number above 0, at most 200, got -7"},
        {"weapons/melee_kinds.json", "/kinds/Sword/reach", 1e37, "kinds.Sword.reach: expected a number above 0, at most 200, got 1e+37"},
        {"weapons/melee_kinds.json", "/kinds/Axe/pace", 0, "kinds.Axe.pace: expected a number above 0, at most 60, got 0"},
        {"weapons/melee_kinds.json", "/kinds/Axe/pace", -1, "kinds.Axe.pace: expected a number above 0"},
        {"weapons/melee_kinds.json", "/kinds/Knife/walk/1", -0.3, "kinds.Knife.walk[1]: expected a number from 0 to 10, got -0.3"},
        {"weapons/melee_kinds.json", "/kinds/Arbiter/arms/armMass", 0, "kinds.Arbiter.arms.armMass: expected a number above 0"},
        {"weapons/melee_kinds.json", "/pieceDrop", -100, "pieceDrop: expected a number from 0 to 10, got -100"},
        {"weapons/melee_kinds.json", "/shieldArmMass", -5, "shieldArmMass: expected a number above 0, at most 1000000, got -5"},
        {"weapons/melee_kinds.json", "/kinds/Scissor/itemAnimator", "yes",
         "kinds.Scissor.itemAnimator: type must be boolean, but is string"},
        {"weapons/armour_suits.json", "/suits/MilitaryArmor/suffix", 5,
         "suits.MilitaryArmor.suffix: expected an object of part names, got 5"},
        {"weapons/armour_suits.json", "/suits/MilitaryArmor/parts/Head/1", 20,
         "suits.MilitaryArmor.parts.Head[1]: expected a number from -10 to 10, got 20"},
        // Ranged kinds.
        {"weapons/ranged_kinds.json", "/kinds/Bow/reach", -25, "kinds.Bow.reach: expected a number above 0, at most 200, got -25"},
        {"weapons/ranged_kinds.json", "/kinds/ThrowingStars/rightArmMass", -1, "kinds.ThrowingStars.rightArmMass: expected a number above 0"},
        {"weapons/ranged_kinds.json", "/kinds/Cross/walk/0", 1e39, "kinds.Cross.walk[0]: expected a number from 0 to 10, got 1e+39"},
        // Wound pixels and thresholds.
        {"bodyparts/wounds.json", "/skins/android/Head/lower", -1, "skins.android.Head.lower: expected a number from 0"},
        {"bodyparts/wounds.json", "/skins/android/Head/wound/x/1", 5000,
         "skins.android.Head.wound.x[1]: expected a whole number from 0 to 4096, got 5000"},
        // Coins, advert timings, notifications and sounds.
        {"ui/coin_rewards.json", "/levels/0/1", 3000000000, "levels[0][1]: expected a whole number from 0 to 1000000000"},
        {"services/ads.json", "/standIn/banner/loadSeconds", -1, "standIn.banner.loadSeconds: expected a number from 0 to 600"},
        {"services/ads.json", "/standIn/banner/fills", "yes", "standIn.banner.fills: type must be boolean, but is string"},
        {"services/notifications.json", "/list_NotificationDays/0/id", 3000000000,
         "list_NotificationDays[0].id: expected a whole number from -1000000 to 1000000"},
        {"sounds.json", "/sounds/keyButton/seconds", 1e9, "sound \"keyButton\": field \"seconds\": expected a number from 0 to 30"},
        {"sounds.json", "/sounds/keyButton/layers", "thin", "sound \"keyButton\": field \"layers\": expected a list"},
        // Layers the game's code looks up by name.
        {"layers.json", "/layers/8", "Weapons", "layers: the game needs a layer named \"WeaponL\""},
        {"layers.json", "/ignore/0/1", "Nowhere", "ignore[0][1]: unknown layer \"Nowhere\""},
        // Nesting and length: every later step walks a value level by level, and a message
        // quotes a bad value in part.
        {"modes/endless/settings.json", "/towerHealth", Nested(1000),
         "towerHealth[0][0][0][0][0][0][0][0][0]...: lists and objects nested more than 64 deep"},
        {"modes/endless/settings.json", "/towerHealth", Counting(100000),
         "towerHealth: expected a whole number from 1 to 1000000000, got [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,..."},
        // The endless mode's files against each other and the item table.
        {"modes/endless/settings.json", "/towerHealthh", 3000, "unknown key \"towerHealthh\""},
        {"modes/endless/settings.json", "/income/bass", 50, "income: unknown key \"bass\""},
        {"modes/endless/settings.json", "/waveCycleFrom", 31, "waveCycleFrom: wave 31, but waves.json has 30 waves"},
        {"modes/endless/settings.json", "/waveCycleFrom", 500, "waveCycleFrom: wave 500, but waves.json has 30 waves"},
        {"modes/endless/settings.json", "/tiers/0/spawns/0/guard", "Bow_L", "tiers[0].spawns[0].guard: \"Bow_L\" is no fighter"},
        {"modes/endless/settings.json", "/tiers/1/spawns/0/weapon", "Shotgun_R",
         "tiers[1].spawns[0]: \"Shotgun_R\" is a red-side template; reinforcements are blue's"},
        {"modes/endless/shop.json", "/rows/11/noCharactor", "after", "rows[11]: unknown key \"noCharactor\""},
        {"modes/endless/shop.json", "/rows/11/template", "woodenClub_R",
         "rows[11].template: \"woodenClub_R\" is a red-side template; the shop sells to blue"},
        {"modes/endless/waves.json", "/waves/0/units", json::array(), "waves[0].units: a line-up needs at least one unit"},
        {"modes/endless/waves.json", "/waves/3/unit", json::array(), "waves[3]: unknown key \"unit\""},
    };
    TempFolder copy;
    // The whole folder is needed, not just the file under test: the same PickupTables loader is
    // run for melee kinds and for suits, and the endless files are checked against one another, as
    // when waveCycleFrom is compared with the number of waves in waves.json.
    fs::copy(testing_support::DataDir(), copy.path, fs::copy_options::recursive);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer);
        const std::string original = testing_support::DataDir() + "/" + c.file, edited = copy.File(c.file);
        // Parsing starts from the shipped file and not from the copy, so a row holds exactly one
        // fault.
        json doc = json::parse(std::ifstream(original));
        doc[json::json_pointer(c.pointer)] = c.value;
        std::ofstream(edited) << doc.dump();
        try {
            // A file without an entry makes at() throw std::out_of_range. That is a logic_error,
            // so the handler below does not take it and the test fails with it instead of
            // mistaking it for a refused load. The JSON library's own exceptions are no
            // runtime_error either, so a loader has to turn them into its own error type to pass.
            kLoaders.at(c.file)(copy.path.string());
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            // The file name, a colon and the message must stand together in the text. Whatever
            // comes before, such as the path of the temporary folder, is ignored.
            EXPECT_NE(std::string(e.what()).find(std::string(c.file) + ": " + c.message), std::string::npos) << e.what();
        }
        // Without this the next rows would meet old damage: a bad settings.json left in place
        // could stop the endless loader before it reached the fault put into waves.json.
        fs::copy_file(original, edited, fs::copy_options::overwrite_existing);
    }
}

TEST(DataFiles, AJsonTypeErrorIsNamedByItsPath) {
    struct Case {
        const char* document;
        // The document arrives as const, and the library's const operator[] requires the key to
        // exist. A read may therefore index only what its document holds; the fault has to come
        // from the type of the value reached.
        std::function<void(const json&)> read;
        const char* message;
    };
    // The "a/b" and "~c" row uses the two characters a JSON pointer must escape, as ~1 and ~0; the
    // expected path shows them plain again. The row with a bare 7 fails at the root, where there
    // is no path, so the type message follows the file name directly.
    const Case cases[] = {
        {R"({"kinds": {"Scissor": {"itemAnimator": "yes"}}})",
         [](const json& j) { (void)j["kinds"]["Scissor"].value("itemAnimator", false); },
         "f.json: kinds.Scissor.itemAnimator: type must be boolean, but is string"},
        {R"({"events": [{}, {"hold": "long"}]})", [](const json& j) { (void)j["events"][1].value("hold", 0.05); },
         "f.json: events[1].hold: type must be number, but is string"},
        {R"({"suits": {"A": {"suffix": 5}}})", [](const json& j) { (void)j["suits"]["A"]["suffix"].begin().key(); },
         "f.json: suits.A.suffix: cannot use key() for non-object iterators"},
        {R"({"a/b": {"~c": [1, 2, true]}})", [](const json& j) { (void)j["a/b"]["~c"][2].get<std::string>(); },
         "f.json: a/b.~c[2]: type must be string, but is boolean"},
        {"7", [](const json& j) { (void)j.get<std::string>(); }, "f.json: type must be string, but is number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const json doc = json::parse(c.document);
        try {
            // "f.json" is only a label for the message, as the document was parsed from the string
            // above. The template argument is the exception type that replaces the library's own.
            engine::WithJsonPaths<game::DataError>("f.json", [&] { c.read(doc); });
            ADD_FAILURE() << "read";
        } catch (const game::DataError& e) {
            // Compared whole, unlike the loader rows, so extra text such as the library's own
            // error prefix would fail here.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
