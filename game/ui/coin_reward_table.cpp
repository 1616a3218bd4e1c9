/*
 * Parses the reward JSON into a table and answers lookups by level and by number of paid videos.
 * Load checks the shape of a section before copying from it, so malformed data ends in an error
 * rather than a half-filled table. The lookups return an empty optional for an index outside the
 * table. One borrowed pointer, set and read through static methods, gives the rest of the game its
 * table.
 */
#include "game/ui/coin_reward_table.h"

#include "game/core/data_file.h"

namespace game {

namespace {

// Not owned: the table given to SetCurrent must outlive its use here, or be replaced first.
const CoinRewardTable* g_current = nullptr;
// A reward in whole coins; a billion is more than any balance could use.
constexpr engine::NumberRange kCoins = engine::range::Between(0, 1e9);

int ReadCoins(const nlohmann::json& v, const std::string& path, const std::string& field) {
    // The upper bound of 1e9 is below the 32-bit limit of 2147483647, so an accepted amount fits
    // an int.
    return ReadDataNumber<int>(v, kCoins, path, field);
}

}  // namespace

CoinRewardTable CoinRewardTable::Load(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        if (!doc.is_object()) FailData(path, "", "expected an object");
        CoinRewardTable t;

        const nlohmann::json& levels = MemberOrNull(doc, "levels");
        if (!levels.is_array())
            FailData(path, "levels", "expected a list of rows of " + std::to_string(kTiers) + " amounts");
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::string field = "levels[" + std::to_string(i) + "]";
            // The exact length keeps the indexing below in range; a row of two or four amounts is
            // refused.
            if (!levels[i].is_array() || levels[i].size() != kTiers)
                FailData(path, field, "expected " + std::to_string(kTiers) + " amounts");
            Row row{};
            for (int k = 0; k < kTiers; ++k)
                row[k] = ReadCoins(levels[i][k], path, field + "[" + std::to_string(k) + "]");
            t.levels.push_back(row);
        }

        const nlohmann::json& labels = MemberOrNull(doc, "tierLabels");
        if (!labels.is_array() || labels.size() != kTiers)
            FailData(path, "tierLabels", "expected " + std::to_string(kTiers) + " texts");
        for (int k = 0; k < kTiers; ++k) {
            if (!labels[k].is_string()) FailData(path, "tierLabels[" + std::to_string(k) + "]", "expected a text");
            t.tierLabels[k] = labels[k].get<std::string>();
        }

        const nlohmann::json& steps = MemberOrNull(doc, "endlessSteps");
        if (!steps.is_array()) FailData(path, "endlessSteps", "expected a list of amounts");
        // The list may have any length; when it is empty, EndlessStep has no amount for any
        // number.
        for (size_t i = 0; i < steps.size(); ++i)
            t.endlessSteps.push_back(ReadCoins(steps[i], path, "endlessSteps[" + std::to_string(i) + "]"));
        return t;
    });
}

std::optional<CoinRewardTable::Row> CoinRewardTable::RowFor(int level) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With two rows,
    // levels 0 and 1 are found and 2 gives nullopt.
    if (level < 0 || level >= static_cast<int>(levels.size())) return std::nullopt;
    return levels[static_cast<size_t>(level)];
}

std::optional<int> CoinRewardTable::EndlessStep(int number) const {
    if (number < 0 || number >= static_cast<int>(endlessSteps.size())) return std::nullopt;
    return endlessSteps[static_cast<size_t>(number)];
}

const CoinRewardTable* CoinRewardTable::Current() { return g_current; }
void CoinRewardTable::SetCurrent(const CoinRewardTable* table) { g_current = table; }

}  // namespace game
