#include "game/spawning/touch_lr.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/spawning/spawn_effect.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/spawning/field_pointer.h"
#include "game/spawning/spawn_table.h"

namespace game {

RB_COMPONENT(TouchLR) {
    f.Field("isLeft", &TouchLR::isLeft);
    f.Field("maxDurationForTap", &TouchLR::maxDurationForTap, engine::range::Duration(60));
    f.Field("effect_Spawn", &TouchLR::effect_Spawn);
    f.Field("effectSeconds", &TouchLR::effectSeconds, engine::range::Duration(60));
}

namespace {
bool Campaign() {
    RootManager* root = RootManager::Instance.get();
    return root && root->isCampaigns;
}
// The first-run tutorial belongs to free play; the campaign and the endless mode never gate.
bool TutorialGates() {
    RootManager* root = RootManager::Instance.get();
    bool freePlay = !root || (!root->isCampaigns && !root->isEndless);
    return freePlay && PlayerData::TutorialDone() == 0;
}
void Show(const engine::Ref<engine::GameObject>& panel) {
    if (panel) panel->SetActive(true);
}
// A press lands on a grid far finer than a pixel. A play script's tap names a world point; through
// the view's pixels it comes back some millionths off, by another amount for every window size
// and framing, which a battle of ragdolls grows into another result. On the grid it is the point
// named again, so a script plays the same match in every window.
constexpr float kPressGrid = 256;  // points a world unit
float OnGrid(float v) { return std::round(v * kPressGrid) / kPressGrid; }
}  // namespace

void TouchLR::Awake() {
    if (DataTables::Loaded() && !dataItemTemplates) dataItemTemplates = &DataTables::Current().dataItemTemplates;
    if (!table) table = SpawnTable::Current();
}

bool TouchLR::OverArea(engine::Vec2 screen) const {
    const engine::Camera* cam = engine::Camera::main();
    const engine::Collider2D* area = GetComponent<engine::Collider2D>();
    if (!cam || !area || !area->isActiveAndEnabled()) return false;
    // A press at a non-finite point is over no area, so nothing is ever placed where no body can be.
    const engine::Vec2 at = cam->ScreenToWorldPoint(screen);
    return engine::IsFinite(at) && area->OverlapPoint(at);
}

void TouchLR::Update() {
    const PointerState p = ReadPointer();
    if (p.pressed && OverArea(p.position)) {
        pressedHere_ = true;
        BeginTap();
    }
    if (p.released && pressedHere_) {
        pressedHere_ = false;
        EndTap();
    }
}

void TouchLR::BeginTap() {
    const engine::Camera* cam = engine::Camera::main();
    if (IsPointerOverUIObject() || !cam) {
        // A press that belongs to the interface leaves no press for its release to use.
        hasPress_ = false;
        return;
    }
    const engine::Vec2 at = cam->ScreenToWorldPoint(ReadPointer().position);
    mousePosition = {OnGrid(at.x), OnGrid(at.y), 0};
    touch0StartTime_ = engine::Time::time();
    hasPress_ = true;
}

void TouchLR::EndTap() {
    if (IsPointerOverUIObject() || !hasPress_) return;
    hasPress_ = false;
    const float elapsed = static_cast<float>(engine::Time::time() - touch0StartTime_);
    if (elapsed <= maxDurationForTap) SpawnItemTemplates();
}

void TouchLR::SpawnItemTemplates() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !table || !dataItemTemplates) return;
    const std::optional<Item> selected = gm->selected();
    if (!selected) return;
    const SpawnRow& row = table->ForFlag(*selected);
    const engine::Template* t = dataItemTemplates->data[row.field(isLeft)].get();
    if (!t) return;
    if (row.tutorial != TutorialRole::None && TutorialGates()) {
        Tutorial(*t, row);
        return;
    }
    if (row.rule == SpawnRule::BasicFighter) FighterLimitSpawn(*t, row);
    else PlainSpawn(*t, row);
}

engine::GameObject* TouchLR::FighterLimitSpawn(const engine::Template& t, const SpawnRow& row) {
    GameController* board = GameController::Instance.get();
    if (board && (isLeft ? board->value_Left : board->value_Right) > kFighterLimit) {
        Show(isLeft ? board->panelLimitHumanLeft : board->panelLimitHumanRight);
        return nullptr;
    }
    return PlainSpawn(t, row);
}

engine::GameObject* TouchLR::PlainSpawn(const engine::Template& t, const SpawnRow& row) {
    engine::GameObject* obj = SpawnEntities(t, mousePosition, row);
    // Fighters of the side look for the new item; nothing to look for when nothing came.
    if (obj)
        if (GameManager* gm = GameManager::Instance.get())
            if (engine::Event* e = SearchEvent(*gm, row.search, isLeft)) e->Raise();
    return obj;
}

void TouchLR::Tutorial(const engine::Template& t, const SpawnRow& row) {
    GameController* board = GameController::Instance.get();
    if (!board) return;
    // Each gate opens for one spawn that happens; a refused spawn leaves it open.
    auto once = [&](int& gate) {
        if (gate != 0) return;
        if (row.rule == SpawnRule::BasicFighter ? FighterLimitSpawn(t, row) : PlainSpawn(t, row)) gate = 1;
    };
    switch (row.tutorial) {
        case TutorialRole::None: break;
        case TutorialRole::Ragdoll:
            if (isLeft) {
                board->Ac_Hint2();
                once(board->spawnLeftHint);
            } else {
                // The right fighter waits for the left one.
                if (board->spawnLeftHint != 1) return;
                board->Ac_Hint3();
                once(board->spawnRightHint);
            }
            break;
        case TutorialRole::Sword:
            board->Ac_Hint4c();
            once(board->spawnLeftWeaponHint);
            break;
        case TutorialRole::Pistol:
            board->Ac_Hint5c();
            once(board->spawnRightWeaponHint);
            break;
    }
}

engine::GameObject* TouchLR::SpawnEntities(const engine::Template& t, engine::Vec3 position, const SpawnRow& row) {
    GameController* board = GameController::Instance.get();
    if (Campaign()) {
        const GameManager* gm = GameManager::Instance.get();
        const int price = gm ? gm->coinCurrent : 0;
        const int coins = PlayerData::Coins();
        if (price > coins) {
            if (board) Show(board->panelLimitCoin);
            return nullptr;
        }
        PlayerData::SetCoins(coins - price);
        if (board) board->UpdateCoin();
    }
    engine::GameObject& obj = world().Instantiate(t, position, engine::Vec3{});
    Spawn_Effect(position);
    if (board) {
        if (row.fighter) isLeft ? board->AddUnit_Left(&obj, 1) : board->AddUnit_Right(&obj, 1);
        else isLeft ? board->AddObject_Left(&obj, 1) : board->AddObject_Right(&obj, 1);
    }
    return &obj;
}

void TouchLR::Spawn_Effect(engine::Vec3 position) { ShowSpawnEffect(world(), effect_Spawn, position, effectSeconds); }

}  // namespace game
