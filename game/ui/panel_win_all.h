#pragma once
#include <functional>
// The result panel of one side's win, shown by the match board at the end of a match. Outside
// the campaign it hides itself `Time` seconds after each showing; in the campaign it stays. A
// campaign win is stored as soon as the blue panel shows, so the next level stays open whatever
// the player does next; the next-level button moves the current level on and builds it. The
// first result ever shown completes the free-play tutorial.
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/ui/timed_panel.h"

namespace game {

class PanelGameplay;

class PanelWinAll : public TimedPanel, public engine::ui::UiCallReceiver {
public:
    int Time = 3;
    bool isLeftWin = true;
    engine::Ref<engine::GameObject> txtFreePlay;  // blue-win caption outside the campaign
    engine::Ref<engine::GameObject> txtCampaign;  // blue-win caption in the campaign
    engine::Ref<PanelGameplay> gamePlay;
    // In the endless mode a shown win panel empties one progress slider (the other side's for
    // a blue win); the endless mode installs it.
    static inline std::function<void(bool leftWon)> endlessShown;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Btn_NextLevel();

    // The highest unlocked level once level `won` of `levels` is won: at least the level after
    // it, and `levels` itself once the last is won (every level beaten). A stored value outside
    // 0 .. levels is brought into it; a `won` outside the list opens nothing; with no levels
    // nothing changes.
    static int UnlockedAfterWin(int won, int unlocked, int levels);
    // The level the next-level button moves on to from `current`: the one after it, the last
    // staying the last.
    static int LevelAfter(int current, int levels);

private:
    static int LevelCount();
    void StoreWin() const;
};

}  // namespace game
