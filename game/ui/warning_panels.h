#pragma once
// The short warnings of the match scenes: a side already holds the most fighters allowed
// (PanelLimitHuman, also used for the missing coins) and a rewarded video needs the internet
// (PanelNotInternet). Whoever refused the action shows the warning; it hides itself 1 s later.
#include "game/ui/timed_panel.h"

namespace game {

class WarningPanel : public TimedPanel {
public:
    static constexpr float kShowSeconds = 1.0f;
    void OnEnable() override { HideAfter(kShowSeconds); }
};

class PanelLimitHuman : public WarningPanel {};
class PanelNotInternet : public WarningPanel {};

}  // namespace game
