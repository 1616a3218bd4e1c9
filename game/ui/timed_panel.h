#pragma once
// A panel that hides itself a fixed time after each showing. A hide pending from an earlier
// showing is dropped when the panel is hidden or shown again, so every showing lasts its full
// time.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class TimedPanel : public engine::Component {
public:
    void HidePanel() { gameObject().SetActive(false); }
    void OnDisable() override { CancelInvoke(); }

protected:
    void HideAfter(float seconds) {
        CancelInvoke();
        Invoke([this] { HidePanel(); }, seconds);
    }
};

}  // namespace game
