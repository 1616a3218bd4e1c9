#pragma once
// The eleven items locked behind a rewarded video in every gameplay scene. The board keeps a
// lock and a pressed mark for each; the item buttons, the endless shop and the reward popup
// share them.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class RewardItem : unsigned char {
    LightRed, LightBlue, Tesla, Star, Dragon, Staff, Magic, Laser, Auto12, Power, BattleRobot
};

struct RewardItemInfo {
    RewardItem item;
    std::string_view id;       // as item tables name it
    std::string_view lock;     // the board's lock flag
    std::string_view press;    // the board's pressed mark
    std::string_view overlay;  // the lock overlay on the reward popup
};

inline constexpr std::array<RewardItemInfo, 11> kRewardItems = {{
    {RewardItem::LightRed, "LightRed", "isReward_LightRed", "press_LightRed", "lockLight_Red"},
    {RewardItem::LightBlue, "LightBlue", "isReward_LightBlue", "press_LightBlue", "lockLight_Blue"},
    {RewardItem::Tesla, "Tesla", "isRewardTesla", "press_Tesla", "lockTesla"},
    {RewardItem::Star, "Star", "isRewardStar", "press_Star", "lockStar"},
    {RewardItem::Dragon, "Dragon", "isRewardDragon", "press_Dragon", "lockDragon"},
    {RewardItem::Staff, "Staff", "isRewardStaff", "press_Staff", "lockStaff"},
    {RewardItem::Magic, "Magic", "isRewardMagic", "press_Magic", "lockMagic"},
    {RewardItem::Laser, "Laser", "isRewardLaser", "press_Laser", "lockLaser"},
    {RewardItem::Auto12, "Auto12", "isRewardAuto12", "press_Auto12", "lockAuto12"},
    {RewardItem::Power, "Power", "isRewardPower", "press_Power", "lockPower"},
    {RewardItem::BattleRobot, "BattleRobot", "isRewardBattleRobot", "press_BattleRobot", "lockBattleRobot"},
}};
inline constexpr size_t kRewardItemCount = kRewardItems.size();

inline constexpr size_t Index(RewardItem r) { return static_cast<size_t>(r); }
inline std::optional<RewardItem> RewardItemFromId(std::string_view id) {
    for (const auto& r : kRewardItems)
        if (r.id == id) return r.item;
    return std::nullopt;
}

}  // namespace game
