// The game's data read once per test program: every test's world gets the same loaded
// templates, and what one test adds or edits stays in its own copy.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game_fixture.h"
#include "loaded_game_data.h"

namespace {

// One test fills two worlds from the shared data, changes the first through its template library
// and a table copy, then checks the second world and the loaded data for traces. Equal addresses
// prove sharing; unchanged values prove separate copies.
class LoadedGameDataTest : public testing_support::GameStateTest {};

TEST_F(LoadedGameDataTest, EachWorldSharesTheLoadedTemplatesButKeepsItsAdditionsAndEdits) {
    ASSERT_EQ(&testing_support::LoadedGameData(), &testing_support::LoadedGameData()) << "read once";
    testing_support::UseGameData(world());
    const std::string name = world().templates().Names().front();
    EXPECT_EQ(world().templates().Find(name), testing_support::LoadedGameData().templates.Find(name));
    EXPECT_EQ(world().layers().NameToLayer("Ground"), testing_support::LoadedGameData().layers.NameToLayer("Ground"));

    // Goes into this world's library only; the two Has checks below look for the name elsewhere.
    world().templates().LoadText(R"({"templates": {"OnlyInThisTest": {}}})", "this_test.json", world().layers());
    auto tables = testing_support::CopyGameTables();
    ASSERT_FALSE(tables->dataText.text.prices.empty());
    const std::string field = tables->dataText.text.prices.begin()->first;
    const int price = tables->dataText.text.prices.begin()->second;
    // The 1000 added makes a leak visible: a new copy and the loaded tables must both still give
    // `price`.
    tables->dataText.text.prices[field] = price + 1000;

    engine::World other;
    testing_support::UseGameData(other);
    EXPECT_FALSE(other.templates().Has("OnlyInThisTest"));
    EXPECT_FALSE(testing_support::LoadedGameData().templates.Has("OnlyInThisTest"));
    EXPECT_EQ(testing_support::CopyGameTables()->dataText.text.Price(field), price);
    EXPECT_EQ(testing_support::LoadedGameData().tables.dataText.text.Price(field), price);
    // Still one shared template object, even after the first world loaded a template of its own.
    EXPECT_EQ(&other.templates().Get(name), world().templates().Find(name));
}

}  // namespace
