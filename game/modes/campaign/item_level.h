#pragma once
// A level button of the home screen's campaign list. It shows its lock and takes no press
// while its level lies beyond the highest unlocked level, and its beaten mark once the level
// after it is unlocked (a win opens the next level); a press sounds, moves the home screen's
// highlight onto the button and stores its level as the one to play. Each time the list is
// shown the button of the stored level selects itself, so the player comes back to the level
// last chosen or moved on to; when that level is not open, the first level's button does.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_call.h"

namespace game {

class ItemLevel : public engine::Component, public engine::ui::UiCallReceiver {
public:
    int Index = 0;  // the level index, 0 for level 1
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> beatenObj;
    engine::Ref<engine::ui::Button> btnPress;

    void Awake() override;
    void OnEnable() override;

    // What a press runs; the highlight goes onto `target`.
    void SelectItem(engine::GameObject* target);
    void RefreshLock();
    bool Locked() const;
    bool Beaten() const;

private:
    // The button of the list that selects itself when the list is shown.
    ItemLevel* ButtonToSelect();
};

}  // namespace game
