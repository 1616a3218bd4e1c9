#pragma once
// The coins a watched video pays (data/ui/coin_rewards.json): three amounts per campaign level
// for the main wallet, growing with the videos already watched at that level, and a short list
// of steps for the endless wallet. A level or step without an entry pays nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CoinRewardTable {
public:
    static constexpr int kTiers = 3;
    using Row = std::array<int, kTiers>;

    std::vector<Row> levels;                   // by level index, 0-based
    std::array<std::string, kTiers> tierLabels;  // the offer text before the amount
    std::vector<int> endlessSteps;             // by the number of videos already paid

    // Throws DataError naming the file and the field at fault.
    static CoinRewardTable Load(const std::string& path);

    // Never reads outside the table.
    std::optional<Row> RowFor(int level) const;
    std::optional<int> EndlessStep(int number) const;

    // The table of the running game (set by SetUpScreens); null before.
    static const CoinRewardTable* Current();
    static void SetCurrent(const CoinRewardTable* table);
};

}  // namespace game
