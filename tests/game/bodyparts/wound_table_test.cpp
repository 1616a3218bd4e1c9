// A bad wound table stops the start with the file and the field at fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/bodyparts/wound_table.h"
#include "game/core/data_file.h"
#include "support/temp_folder.h"

namespace bodyparts_test {
namespace {

// Spoils one field of the shipped wound table per row, writes the result to a temporary folder and
// expects WoundTable::Load to throw a DataError whose text holds both the path and the field.
// Shipped() parses the data afresh for every row, so the damage of one row cannot reach the next.
// The data folder comes from the RB_DATA_DIR environment variable when that is set and not empty,
// otherwise from the compile-time macro of the same name.
nlohmann::json Shipped() {
    const char* env = std::getenv("RB_DATA_DIR");
    return game::ReadJsonFile(std::string(env && *env ? env : RB_DATA_DIR) + "/bodyparts/wounds.json");
}

struct BadTable {
    // Dotted path searched for as a substring of the error text; list positions stand in brackets,
    // as in rows[2].
    const char* field;
    std::function<void(nlohmann::json&)> spoil;
};

TEST(WoundTableFile, NamesFileAndFieldOfEachFault) {
    const BadTable cases[] = {
        {"skins.android.Head.lower", [](nlohmann::json& j) { j["skins"]["android"]["Head"].erase("lower"); }},
        {"skins.ragdoll.Belly.upper", [](nlohmann::json& j) { j["skins"]["ragdoll"]["Belly"]["upper"] = 10; }},
        {"skins.bamboo.LowLeg.hole.x", [](nlohmann::json& j) { j["skins"]["bamboo"]["LowLeg"]["hole"]["x"] = {9, 3}; }},
        {"skins.bone", [](nlohmann::json& j) { j["skins"].erase("bone"); }},
        {"legBands.Leg_Bamboo.holes", [](nlohmann::json& j) { j["legBands"]["Leg_Bamboo"].erase("holes"); }},
        {"torsoPatterns.Hip_Wound.rows[2]", [](nlohmann::json& j) { j["torsoPatterns"]["Hip_Wound"]["rows"][2] = "12x"; }},
        {"bleedDrain.bone", [](nlohmann::json& j) { j["bleedDrain"].erase("bone"); }},
        {"bleedDrain.android", [](nlohmann::json& j) { j["bleedDrain"]["android"] = -150; }},
        {"bleedDrain.ragdoll", [](nlohmann::json& j) { j["bleedDrain"]["ragdoll"] = "fast"; }},
    };
    TempFolder dir;
    for (const BadTable& c : cases) {
        nlohmann::json doc = Shipped();
        c.spoil(doc);
        std::string path = dir.File("wounds.json");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it.
        std::ofstream(path) << doc.dump();
        try {
            game::WoundTable::Load(path);
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const game::DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(path), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace bodyparts_test
