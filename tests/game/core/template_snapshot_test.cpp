// Every template of data/templates expands to exactly what tests/fixtures/templates_expanded.json
// records, so rewriting a template file (variants, sides) cannot change what plays.
// After an intended change, refresh the record and review its diff:
//   RB_UPDATE_TEMPLATE_SNAPSHOT=1 build/debug/tests/game_core_tests --gtest_filter='TemplateSnapshot*'
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "match_fixture.h"

namespace {

using nlohmann::json;

std::string SnapshotFile() {
    return (std::filesystem::path(testing_support::DataDir()) / ".." / "tests" / "fixtures" / "templates_expanded.json")
        .lexically_normal()
        .string();
}

// One template a line, so a change shows as a change of its own lines.
void WriteSnapshot(const std::map<std::string, json>& all, const std::string& file) {
    std::ofstream out(file);
    out << "{\n";
    size_t i = 0;
    for (const auto& [name, node] : all)
        out << json(name).dump() << ": " << node.dump() << (++i < all.size() ? ",\n" : "\n");
    out << "}\n";
}

std::string FirstDifferences(const json& want, const json& got) {
    std::string out;
    int shown = 0;
    for (const json& op : json::diff(want, got)) {
        if (shown++ == 3) return out + " ...";
        out += " " + op.value("op", "") + " " + op.value("path", "");
    }
    return out;
}

TEST(TemplateSnapshot, EveryTemplateExpandsAsRecorded) {
    const engine::TemplateLibrary& templates = testing_support::LoadedGameData().templates;
    std::map<std::string, json> got;
    for (const std::string& name : templates.Names()) got[name] = *templates.Expanded(name);

    if (const char* update = std::getenv("RB_UPDATE_TEMPLATE_SNAPSHOT"); update && *update) {
        WriteSnapshot(got, SnapshotFile());
        GTEST_SKIP() << "wrote " << SnapshotFile();
    }
    std::ifstream in(SnapshotFile());
    ASSERT_TRUE(in) << "no record at " << SnapshotFile();
    json want = json::parse(in);

    int wrong = 0;
    for (auto it = want.begin(); it != want.end(); ++it) {
        auto g = got.find(it.key());
        if (g == got.end()) {
            ADD_FAILURE() << "template \"" << it.key() << "\" is gone";
        } else if (g->second != it.value()) {
            ADD_FAILURE() << "template \"" << it.key() << "\" expands differently:" << FirstDifferences(it.value(), g->second);
        } else {
            continue;
        }
        if (++wrong == 20) FAIL() << "and more";
    }
    for (const auto& [name, node] : got)
        EXPECT_TRUE(want.contains(name)) << "template \"" << name << "\" is new: refresh the record";
}

}  // namespace
