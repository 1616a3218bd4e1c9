/*
 * Drives one button of the campaign level list from two stored numbers, the unlocked level and the
 * current level. OnEnable first refreshes the button's own marks; then the button with index 0
 * alone looks through its siblings and triggers the selection for the whole list. Presses and this
 * automatic selection both go through SelectItem, so sound, highlight and stored level stay in
 * step.
 */
#include "game/modes/campaign/item_level.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/audio_manager.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "game/ui/panel_home.h"
#include "game/ui/panel_steps.h"

namespace game {

RB_COMPONENT(ItemLevel) {
    f.Field("Index", &ItemLevel::Index, engine::range::Between(0, 1000));
    f.Field("lockObj", &ItemLevel::lockObj);
    f.Field("beatenObj", &ItemLevel::beatenObj);
    f.Field("btnPress", &ItemLevel::btnPress);
}

void ItemLevel::Awake() {
    // A call that carries no target object highlights the button itself.
    uiCalls().On("SelectItem", [this](const engine::ui::UiCallArgs& args) {
        SelectItem(args.argument ? args.argument : &gameObject());
    });
}

void ItemLevel::OnEnable() {
    RefreshLock();
    // The first button speaks for the list, so exactly one selects itself.
    if (Index != 0) return;
    ItemLevel* chosen = ButtonToSelect();
    chosen->SelectItem(&chosen->gameObject());
}

// Searches the direct children of the shared parent. The fallback is the caller, which is the
// first level's button because OnEnable returns early for the others.
ItemLevel* ItemLevel::ButtonToSelect() {
    const int current = PlayerData::CurrentLevel();
    if (const engine::Transform* list = transform().parent())
        for (engine::Transform* child : list->children())
            if (ItemLevel* other = child->gameObject().GetComponent<ItemLevel>())
                if (other->Index == current && !other->Locked()) return other;
    return this;
}

// A stored value below 0 (an edited store) still leaves the first level open.
bool ItemLevel::Locked() const { return std::max(0, PlayerData::UnlockedLevel()) < Index; }
// With 3 stored as unlocked, buttons 0 to 2 are beaten, 3 is open but not beaten, and 4 onwards
// are locked.
bool ItemLevel::Beaten() const { return Index < PlayerData::UnlockedLevel(); }

void ItemLevel::RefreshLock() {
    const bool locked = Locked();
    SetShown(lockObj, locked);
    SetShown(beatenObj, Beaten());
    if (btnPress) SetInteractable(&btnPress->gameObject(), !locked);
}

void ItemLevel::SelectItem(engine::GameObject* target) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.keyButton);
    if (PanelHome* home = PanelHome::Instance.get()) {
        home->RemoveToppingPrefabs();
        home->Spawn_Select(target);
    }
    // Stores this button's own index, whichever object was given as the highlight target.
    PlayerData::SetCurrentLevel(Index);
}

}  // namespace game
