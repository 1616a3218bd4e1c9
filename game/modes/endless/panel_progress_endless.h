#pragma once
// The endless heads-up panel: the two progress sliders (how near each side's most advanced
// fighter is to its probe), the endless coin label, and the coin income: from the first frame
// the left side has a unit, every second 50 coins plus up to 20 more the emptier the left
// slider is. CheckProgress is one side's probe, measuring once a second.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/core/singleton.h"

namespace engine::ui {
class Slider;
}

namespace game {

class PanelProgressEndless : public Singleton<PanelProgressEndless> {
public:
    engine::Ref<engine::ui::Slider> objLeft, objRight;
    float maxLeft = 0, maxRight = 0;
    engine::Ref<engine::GameObject> txtCoin;
    int coin = 0;
    bool isStartCoin = false;

    void Start() override;
    void Update() override;

    void StartCoin();
    void ProgressLeft();
    void ProgressRight();
    void ResetEndless();

    // One tick's coins for a left slider value; the wallet saturates instead of overflowing.
    static int TickCoins(float sliderValue, int base, int bonus);
    static float SliderValue(float distance, float range);

private:
    void SaveCoin();
    void TickEndlessCoin();
};

class CheckProgress : public engine::Component {
public:
    engine::Ref<PanelProgressEndless> progress;
    bool isLeft = false;

    void Start() override;
    void FindLeft() { Find(true); }
    void FindRight() { Find(false); }

private:
    void Find(bool left);
    std::vector<engine::Ref<engine::GameObject>> enemyList;
};

// The end panels' replay button: loads the endless scene anew and does nothing else.
class EndPanelReplay : public engine::Component, public engine::ui::UiCallReceiver {
public:
    void Awake() override;
    void BtnReplay();
};
// Shown when the red tower falls (blue wins) and when the blue tower falls (red wins).
class PanelEndLeftWins : public EndPanelReplay {};
class PanelEndRightWins : public EndPanelReplay {};

}  // namespace game
