#pragma once
#include <functional>
// The result panel of one side's win, shown by the match board at the end of a match. Outside
// the campaign it hides itself `Time` seconds after each showing; in the campaign it stays,
// and its next-level button moves the stored progress on and builds the next level. The first
// result ever shown completes the free-play tutorial.
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/ui/timed_panel.h"

namespace game {

class PanelGameplay;

class PanelWinAll : public TimedPanel, public engine::ui::UiCallReceiver {
public:
    int Time = 3;
    bool isGreen = true;
    engine::Ref<engine::GameObject> txtSan;  // blue-win caption outside the campaign
    engine::Ref<engine::GameObject> txtCam;  // blue-win caption in the campaign
    engine::Ref<PanelGameplay> gamePlay;
    // In the endless mode a shown win panel empties one progress slider (the other side's for
    // a blue win); the endless mode installs it.
    static inline std::function<void(bool green)> endlessShown;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Btn_NextLevel();

    // The stored progress after winning campaign level `current` of `levels`: the next level
    // to play (the last stays the last) and the highest unlocked level, which rises to at most
    // the level after the one won. Stored values outside the level list are brought into it.
    struct Progress {
        int current, unlocked;
    };
    static Progress AfterWin(int current, int unlocked, int levels);
};

}  // namespace game
