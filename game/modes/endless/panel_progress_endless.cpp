/*
 * Pays the endless income and drives the two progress sliders. Once a second CheckProgress finds
 * its side's nearest fighter, stores the distance in the panel's maxLeft or maxRight and calls the
 * matching Progress method, which turns it into a slider value. Income is started by Update and
 * reads the left slider at each tick, so the left probe's measurements decide the bonus. The
 * wallet in PlayerData is what ticks add to; coin is the panel's copy.
 */
#include "game/modes/endless/panel_progress_endless.h"

#include <cmath>
#include <limits>

#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/scene_names.h"
#include "game/core/ui_bridge.h"
#include "game/fighter/character_controller.h"
#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/tower_manager.h"

namespace game {

RB_COMPONENT(PanelProgressEndless) {
    f.Field("objLeft", &PanelProgressEndless::objLeft);
    f.Field("objRight", &PanelProgressEndless::objRight);
    f.Field("txtCoin", &PanelProgressEndless::txtCoin);
    f.Field("coin", &PanelProgressEndless::coin, engine::range::Between(0, 1e9));
}
RB_COMPONENT(CheckProgress) {
    f.Field("progress", &CheckProgress::progress);
    f.Field("isLeft", &CheckProgress::isLeft);
}
RB_COMPONENT(PanelEndLeftWins) {}
RB_COMPONENT(PanelEndRightWins) {}

// Writes the coin field over the stored wallet, so the component's loaded value is what the scene
// begins with.
void PanelProgressEndless::Start() {
    isStartCoin = false;
    SaveCoin();
}

void PanelProgressEndless::Update() {
    const GameController* board = GameController::Instance.get();
    // The flag lets StartCoin run once; a second InvokeRepeating would pay every tick twice.
    // Income goes on after the left side empties again, as nothing here cancels it.
    if (isStartCoin || !board || board->value_Left < 1) return;
    StartCoin();
    isStartCoin = true;
}

void PanelProgressEndless::StartCoin() {
    const EndlessSettings& s = EndlessSettings::Current();
    InvokeRepeating([this] { TickEndlessCoin(); }, s.incomeFirst, s.incomePeriod);
}

// With range 117, distance 0 gives 1, 58.5 gives 0.5 and 117 gives 0. Larger distances go
// negative, as nothing is clamped here, and range must not be 0.
float PanelProgressEndless::SliderValue(float distance, float range) { return (range - distance) / range; }

void PanelProgressEndless::ProgressLeft() {
    if (auto* s = objLeft.get()) s->SetValue(SliderValue(maxLeft, EndlessSettings::Current().progressRange));
}

void PanelProgressEndless::ProgressRight() {
    if (auto* s = objRight.get()) s->SetValue(SliderValue(maxRight, EndlessSettings::Current().progressRange));
}

// Sets the wallet and the copy together and leaves the income timer and isStartCoin as they are.
void PanelProgressEndless::ResetEndless() {
    PlayerData::SetEndlessCoins(EndlessSettings::Current().startCoins);
    coin = EndlessSettings::Current().startCoins;
    SetText(txtCoin.get(), std::to_string(PlayerData::EndlessCoins()));
}

void PanelProgressEndless::SaveCoin() {
    PlayerData::SetEndlessCoins(coin);
    SetText(txtCoin.get(), std::to_string(PlayerData::EndlessCoins()));
}

// The cast drops the fraction of the bonus. With base 50 and bonus 20, a full slider pays 50, an
// empty one 70, and 0.33 gives 13.4, cut to 13, so 63.
int PanelProgressEndless::TickCoins(float v, int base, int bonus) {
    const float extra = (1.0f - v) * static_cast<float>(bonus);
    return static_cast<int>(extra) + base;
}

void PanelProgressEndless::TickEndlessCoin() {
    const EndlessSettings& s = EndlessSettings::Current();
    // Without a slider the side counts as having made no progress, which pays the whole bonus.
    const float v = objLeft ? objLeft->value() : 0.0f;
    // The wallet saturates at the integer limit instead of wrapping round to a debt.
    coin = PlayerData::SaturatingAdd(PlayerData::EndlessCoins(), TickCoins(v, s.incomeBase, s.incomeBonus));
    PlayerData::SetEndlessCoins(coin);
    SetText(txtCoin.get(), std::to_string(PlayerData::EndlessCoins()));
}

void CheckProgress::Start() {
    InvokeRepeating([this] { Find(isLeft); }, 0, 1);
}

void CheckProgress::Find(bool left) {
    // If no fighter qualifies in this scan, the panel's distance and slider keep their last
    // values.
    enemyList.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(CharacterController::FighterTag(left)))
        if (o->activeInHierarchy()) enemyList.emplace_back(o);
    PanelProgressEndless* panel = progress.get();
    if (!panel) return;
    // Starts afresh at each scan, so the slider can fall back when the leading fighter is gone.
    float best = std::numeric_limits<float>::max();
    const engine::Vec3 here = transform().position();
    for (const auto& ref : enemyList) {
        engine::GameObject* o = ref.get();
        // The fighter's measuring point is its second child; an object without one is skipped.
        if (!o || o->transform().childCount() < 2 || o->GetComponent<TowerManager>()) continue;
        const float d = (o->transform().GetChild(1)->position() - here).length();
        // Each nearer fighter overwrites the last: distances 40, 55 and 30 set the slider for 40,
        // then for 30.
        if (d < best) {
            (left ? panel->maxLeft : panel->maxRight) = d;
            left ? panel->ProgressLeft() : panel->ProgressRight();
            best = d;
        }
    }
}

void EndPanelReplay::Awake() { uiCalls().On("BtnReplay", [this] { BtnReplay(); }); }
void EndPanelReplay::BtnReplay() { world().LoadScene(kEndlessScene); }

}  // namespace game
