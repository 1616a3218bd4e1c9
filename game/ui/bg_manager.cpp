/*
 * Chooses how the match background looks and applies that to whichever background object is in
 * place. Start makes the choice; LateUpdate then looks the background up each frame and calls
 * Apply only when it finds a different object from the last one. A map or level that SpawnManager
 * builds afresh therefore gets the look again.
 */
#include "game/ui/bg_manager.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/bg_loop.h"

namespace game {

RB_COMPONENT(BGManager) {
    f.Field("color", &BGManager::color);
    f.Field("bg", &BGManager::bg);
    f.Field("bgLoop", &BGManager::bgLoop);
    f.Field("mat", &BGManager::mat);
    f.Field("scrollSpeed", &BGManager::scrollSpeed);
}

// The campaign goes by level index and ignores the selected map: 12 is Tinted, 20 is Plain.
// Outside it the map index counts from 0, so 4 means map 5.
BackgroundLook ChooseBackground(bool campaign, int currentLevel, int selectedMap) {
    if (campaign) {
        if (currentLevel >= 15 && currentLevel <= 19) return BackgroundLook::Scrolling;  // map 5
        if (currentLevel >= 10 && currentLevel <= 14) return BackgroundLook::Tinted;     // map 4
        return BackgroundLook::Plain;
    }
    if (selectedMap == 4) return BackgroundLook::Scrolling;
    if (selectedMap == 3) return BackgroundLook::Tinted;
    return BackgroundLook::Plain;
}

void BGManager::Start() {
    const RootManager* root = RootManager::Instance.get();
    look_ = ChooseBackground(root && root->isCampaigns, PlayerData::CurrentLevel(), PlayerData::SelectedMap());
    chosen_ = true;
    // Applies the look at once if a background already stands; otherwise a later frame's call
    // finds it.
    LateUpdate();
}

engine::GameObject* BGManager::CurrentBackground() const {
    // An assigned `bg` wins over anything built, then comes the free-play map, then the campaign
    // levels.
    if (bg) return bg.get();
    const SpawnManager* builder = SpawnManager::Instance.get();
    if (!builder) return nullptr;
    if (engine::GameObject* map = builder->mapObject.get())
        if (engine::Transform* t = map->transform().Find(kBackgroundName)) return &t->gameObject();
    // A campaign level stands on its map, built as the level's child "Map".
    for (const auto& level : builder->listLevelObjectLevel) {
        if (!level) continue;
        if (engine::Transform* t = level->transform().Find(std::string("Map/") + kBackgroundName)) return &t->gameObject();
        if (engine::Transform* t = level->transform().Find(kBackgroundName)) return &t->gameObject();
    }
    return nullptr;
}

void BGManager::LateUpdate() {
    if (!chosen_) return;
    engine::GameObject* now = CurrentBackground();
    if (!now || now == applied_.get()) return;
    applied_.reset(now);
    Apply(*now);
}

void BGManager::Apply(engine::GameObject& background) {
    auto* picture = background.GetComponent<engine::SpriteRenderer>();
    // The scene's own scroller serves its own background only.
    BGLoop* loop = bgLoop && &bgLoop->gameObject() == &background ? bgLoop.get() : background.GetComponent<BGLoop>();
    switch (look_) {
        case BackgroundLook::Scrolling:
            if (picture && mat) picture->sprite = mat;
            // Only a loop added here takes this scrollSpeed; one already on the background keeps
            // its own.
            if (!loop) {
                loop = background.AddComponent<BGLoop>();
                loop->scrollSpeed = scrollSpeed;
            }
            loop->SetEnabled(true);
            break;
        case BackgroundLook::Tinted:
            if (picture) picture->color = color;
            break;
        case BackgroundLook::Plain:
            // Stops a scroller the background brought along; the Tinted case leaves such a loop as
            // it is.
            if (loop) loop->SetEnabled(false);
            break;
    }
}

}  // namespace game
