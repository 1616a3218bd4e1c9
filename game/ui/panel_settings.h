#pragma once
// The settings popup of the match scene: switches the sound setting (the two sound buttons
// always show the stored setting), leaves the match for the home screen through the home-loading
// panel, or closes with the match going on. Its buttons play no click of their own.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"

namespace game {

class PanelGameplay;

class PanelSettings : public engine::Component, public engine::ui::UiCallReceiver {
public:
    engine::Ref<engine::GameObject> btnSoundOn;     // shown while sound is on; switches it off
    engine::Ref<engine::GameObject> btnSoundOff;    // shown while sound is off; switches it on
    engine::Ref<engine::GameObject> panelLoadHome;  // fills its bar, then loads the home scene
    engine::Ref<PanelGameplay> panelGame;

    void Awake() override;
    void OnEnable() override;

    void Btn_SoundOn();
    void Btn_SoundOff();
    void Btn_Exit();
    void Btn_ExitPopup();

private:
    void ShowSound(bool on);
};

}  // namespace game
