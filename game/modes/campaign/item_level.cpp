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
    f.Field("btnPress", &ItemLevel::btnPress);
}

void ItemLevel::Awake() {
    uiCalls().On("SelectItem", [this](const engine::ui::UiCallArgs& args) {
        SelectItem(args.argument ? args.argument : &gameObject());
    });
}

void ItemLevel::OnEnable() {
    RefreshLock();
    if (Index == 0) SelectItem(&gameObject());
}

// A stored value below 0 (an edited store) still leaves the first level open.
bool ItemLevel::Locked() const { return std::max(0, PlayerData::UnlockedLevel()) < Index; }

void ItemLevel::RefreshLock() {
    const bool locked = Locked();
    SetShown(lockObj, locked);
    if (btnPress) SetInteractable(&btnPress->gameObject(), !locked);
}

void ItemLevel::SelectItem(engine::GameObject* target) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.keyButton);
    if (PanelHome* home = PanelHome::Instance.get()) {
        home->RemoveToppingPrefabs();
        home->Spawn_Select(target);
    }
    PlayerData::SetCurrentLevel(Index);
}

}  // namespace game
