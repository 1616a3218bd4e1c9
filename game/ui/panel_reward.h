#pragma once
// The item unlock popup of the match scenes. A locked item's button opens it, named in its
// title, and marks the item as asked for; watching a rewarded video unlocks the asked-for items (lock flag off, lock icon
// hidden) until the match scene is loaded again. Closing it unlocks nothing. Either way the
// marks are cleared, so an item pressed and left behind is never unlocked by a later video.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/core/reward_items.h"

namespace game {

class PanelReward : public engine::Component, public engine::ui::UiCallReceiver {
public:
    static constexpr const char* kUnlockEvent = "ads_reward_show_item";

    // Lock icons over the item buttons, one per rewarded item.
    engine::Ref<engine::GameObject> lockLight_Red, lockLight_Blue, lockStaff, lockTesla, lockStar, lockDragon,
        lockMagic, lockLaser, lockAuto12, lockBattleRobot, lockPower;
    engine::Ref<engine::GameObject> panelNotInternet;
    // The popup's title, which names the item asked for when it shows.
    engine::Ref<engine::GameObject> txtItem;

    void Awake() override;
    void OnEnable() override;

    void WatchVideo();
    void Btn_OffPopup();

    engine::Ref<engine::GameObject>& LockIcon(RewardItem item);

private:
    void Pay();
    void UnlockPressed();
    void Hide();
};

}  // namespace game
