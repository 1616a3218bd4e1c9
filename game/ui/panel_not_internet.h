#pragma once
// The warning that a rewarded video needs the internet: shown by the reward popups, it hides
// itself 1 s later.
#include "game/ui/timed_panel.h"

namespace game {

class PanelNotInternet : public TimedPanel {
public:
    static constexpr float kShowSeconds = 1.0f;
    void OnEnable() override { HideAfter(kShowSeconds); }
};

}  // namespace game
