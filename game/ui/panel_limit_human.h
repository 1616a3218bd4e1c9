#pragma once
// The warning that a side already holds the most fighters allowed: shown by the code that
// refused the spawn, it hides itself 1 s later.
#include "game/ui/timed_panel.h"

namespace game {

class PanelLimitHuman : public TimedPanel {
public:
    static constexpr float kShowSeconds = 1.0f;
    void OnEnable() override { HideAfter(kShowSeconds); }
};

}  // namespace game
