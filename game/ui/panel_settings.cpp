#include "game/ui/panel_settings.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/player_data.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_steps.h"

namespace game {

RB_COMPONENT(PanelSettings) {
    f.Field("btnSoundOn", &PanelSettings::btnSoundOn);
    f.Field("btnSoundOff", &PanelSettings::btnSoundOff);
    f.Field("panelLoadHome", &PanelSettings::panelLoadHome);
    f.Field("panelGame", &PanelSettings::panelGame);
}

void PanelSettings::Awake() {
    uiCalls().On("Btn_SoundOn", [this] { Btn_SoundOn(); });
    uiCalls().On("Btn_SoundOff", [this] { Btn_SoundOff(); });
    uiCalls().On("Btn_Exit", [this] { Btn_Exit(); });
    uiCalls().On("Btn_ExitPopup", [this] { Btn_ExitPopup(); });
}

void PanelSettings::OnEnable() { ShowSound(PlayerData::SoundOn()); }

void PanelSettings::ShowSound(bool on) {
    SetShown(btnSoundOn, on);
    SetShown(btnSoundOff, !on);
}

void PanelSettings::Btn_SoundOn() {
    ShowSound(false);
    PlayerData::SetSoundOn(false);
}

void PanelSettings::Btn_SoundOff() {
    ShowSound(true);
    PlayerData::SetSoundOn(true);
}

void PanelSettings::Btn_Exit() {
    if (panelGame) panelGame->Btn_Exit();
    gameObject().SetActive(false);
    SetShown(panelLoadHome, true);
}

void PanelSettings::Btn_ExitPopup() { gameObject().SetActive(false); }

}  // namespace game
