// The content tables: exact record layouts, and a bad file stopping the start with its file and
// field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "match_fixture.h"

namespace fs = std::filesystem;
using game::DataTables;
using nlohmann::json;

namespace {

class DataTablesTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        testing_support::UseGameData(world());
    }
    DataTables LoadReal() { return DataTables::Load(testing_support::DataDir() + "/tables", world().templates()); }
    // Copies the tables, lets `edit` change one file, and loads the copy.
    DataTables LoadEditedTables(const std::string& file, const std::function<void(json&)>& edit) {
        return DataTables::Load(testing_support::EditedTables(dir_ / "tables", file, edit), world().templates());
    }
    // The same, returning the error text ("" when the copy loads).
    std::string LoadEdited(const std::string& file, const std::function<void(json&)>& edit) {
        // Only DataError becomes text. Another exception type passes through and fails the test,
        // so a bad table has to be reported as a DataError.
        try {
            LoadEditedTables(file, edit);
        } catch (const game::DataError& e) {
            return e.what();
        }
        return "";
    }
    // The stand-in warning of a table file, or "".
    static std::string StandInWarning(const DataTables& t, const std::string& file) {
        for (const auto& w : t.warnings)
            if (w.find(file) != std::string::npos && w.find("stand-in") != std::string::npos) return w;
        return "";
    }
    // "80 of 236 references ..." -> 80; -1 without a warning.
    static int StandInCount(const std::string& warning) {
        // The number is taken from right after the first colon and space, and stoi stops at the
        // first character that is no digit. A warning with other text in that place would make
        // stoi throw, so a change to the wording has to keep the number there.
        const size_t colon = warning.find(": ");
        return colon == std::string::npos ? -1 : std::stoi(warning.substr(colon + 2));
    }
};

TEST_F(DataTablesTest, RecordsHaveTheirFixedLayouts) {
    DataTables t = LoadReal();
    const auto& eq = t.dataItemTemplates.data.fields();
    // ASSERT and not EXPECT, because the lines below index into the list; the even size also keeps
    // eq[i + 1] in range in the loop that walks the names in left and right pairs.
    ASSERT_EQ(eq.size(), 236u);
    EXPECT_EQ(eq[0], "Ragdoll_L");
    EXPECT_EQ(eq[7], "Bone_R");
    for (size_t i = 0; i < eq.size(); i += 2) {
        EXPECT_EQ(eq[i].substr(eq[i].size() - 2), "_L") << eq[i];
        EXPECT_EQ(eq[i + 1].substr(eq[i + 1].size() - 2), "_R") << eq[i + 1];
    }
    EXPECT_EQ(t.dataArmor.data.fields().size(), 196u);
    EXPECT_EQ(t.dataArmor.data.fields().back(), "m249_R2");
    EXPECT_EQ(t.dataMap.data.fields().size(), 7u);
    EXPECT_EQ(t.dataLevel.entities.size(), 30u);
    EXPECT_EQ(t.magic(game::MagicSkin::Bamboo).data.fields.size(), 28u);
    EXPECT_EQ(t.magic(game::MagicSkin::Human).data.fields[14], "Head_R");
    EXPECT_EQ(game::TextManager::ItemNames().size(), 118u);
    EXPECT_EQ(t.items.rows().size(), 118u);
    EXPECT_TRUE(t.dataItemTemplates.data.Has("stormAxe_R"));
    EXPECT_TRUE(t.dataItemTemplates.data.Has("armor_Dracula_R"));
    EXPECT_TRUE(t.dataArmor.data.Has("Swat_LowerHandLeft"));
    EXPECT_TRUE(t.dataArmor.data.Has("Swat_LowerHandRight"));
    EXPECT_FALSE(t.dataArmor.data.Has("Doctor_LowerHandLeft"));
    EXPECT_FALSE(t.dataArmor.data.Has("Roman_UpLegLeft"));
    // The item is called x_PetrolGas but its price sits under x_Petrol_coin, so the field name has
    // to come from PriceField and not from adding "_coin" to the item name.
    EXPECT_EQ(t.dataText.text.Price("x_Petrol_coin"), t.dataText.text.Price(game::TextManager::PriceField("x_PetrolGas")));
    // Indexing with an unknown field throws; it does not add an empty entry as a map would.
    EXPECT_THROW(t.dataItemTemplates.data["knife_X"], std::out_of_range);
}

TEST_F(DataTablesTest, StandInTemplatesAreReportedNeverSilent) {
    // One more entry pointed at a stand-in: one more counted, and named first in the list.
    const int before = StandInCount(StandInWarning(LoadReal(), "item_templates.json"));
    DataTables t = LoadEditedTables("item_templates.json", [](json& d) { d["data"]["Ragdoll_L"] = "PlaceholderItem"; });
    const std::string warning = StandInWarning(t, "item_templates.json");
    ASSERT_FALSE(warning.empty()) << "a stand-in reference must show up among the warnings";
    EXPECT_EQ(StandInCount(warning), std::max(before, 0) + 1) << warning;
    // The opening bracket is part of the search, which ties the name to the start of the list.
    EXPECT_NE(warning.find("(data.Ragdoll_L"), std::string::npos) << warning;
    EXPECT_NE(warning.find(" of 236 references"), std::string::npos) << warning;
}

TEST_F(DataTablesTest, ABadTableNamesItsFileAndField) {
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        // Searched for as a substring. Rows that start with the file name check that it stands
        // directly before the field; the others check only the field or the reason.
        const char* mustMention;
    } cases[] = {
        {"item_templates.json", [](json& d) { d["data"].erase("knife_L"); }, "item_templates.json: data.knife_L: missing"},
        {"item_templates.json", [](json& d) { d["data"]["knife_L"] = "NoSuchTemplate"; }, "data.knife_L: no template named \"NoSuchTemplate\""},
        {"item_templates.json", [](json& d) { d["data"]["stormbreaker_X"] = "PlaceholderItem"; }, "data.stormbreaker_X: not a field"},
        {"armor.json", [](json& d) { d["data"]["Star_Head"] = 3; }, "armor.json: data.Star_Head: expected a template name"},
        {"levels.json", [](json& d) { d["entities"][4] = "Level5"; }, "levels.json: entities[4]: no template named"},
        {"magic.json", [](json& d) { d["robot"]["Head_L"] = ""; }, "magic.json: robot.Head_L: expected a sprite name"},
        {"text.json", [](json& d) { d["sword_coin"] = -5; }, "text.json: sword_coin: expected a whole number from 0 to 1000000000, got -5"},
        {"text.json", [](json& d) { d.erase("magic"); }, "text.json: magic: missing"},
        {"items.json", [](json& d) { d["items"][3]["price"] = "swrd_coin"; }, "items.json: items[3]"},
        {"items.json", [](json& d) { d["items"].erase(d["items"].begin()); }, "no row selects isRagdollFighter"},
        {"items.json", [](json& d) { d["items"][0]["reward"] = "Nothing"; }, "reward: no reward-locked item"},
        {"items.json", [](json& d) { d["items"][5]["thumbnail"] = "axe_Q"; }, "items[5] (Melee_Axe).thumbnail: no template named \"axe_Q\""},
        {"items.json", [](json& d) { d["items"][0]["thumbnail"] = "Ragdoll_L/Head/Hat"; }, "has no object \"Head/Hat\""},
        {"items.json", [](json& d) { d["items"][0]["thumbnailCrop"] = {0, 0.6, 1, 0.5}; }, "items[0] (Fighter_Human).thumbnailCrop"},
        {"items.json",
         [](json& d) {
             // Erasing a key that is absent does nothing, so the row is left with a crop and no
             // thumbnail whether or not it had one before.
             d["items"][80].erase("thumbnail");
             d["items"][80]["thumbnailCrop"] = {0, 0, 1, 1};
         },
         "a crop needs a thumbnail"},
    };
    for (const auto& c : cases) {
        std::string error = LoadEdited(c.file, c.edit);
        // A copy that loads without complaint gives "", in which no expected text can be found, so
        // an accepted fault fails here as well.
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << c.file << " gave: " << error;
    }
}

}  // namespace
