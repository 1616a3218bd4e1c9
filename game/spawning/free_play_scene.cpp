/*
 * Loads the spawn table and registers a builder for the gameplay scene, which creates the scene's
 * objects from templates and connects them. Registration comes first and leaves the table as the
 * current one. When the builder runs, it instantiates the managers and the field, then the screen,
 * and WireMatchScene points the board, the game manager and the field frame at the screen's parts
 * by path.
 */
#include "game/spawning/free_play_scene.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/spawning/field_frame.h"
#include "game/spawning/spawn_table.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/screen_part.h"

namespace game {

namespace {

// Owns the table that SpawnTable holds as current by plain pointer, so it must outlive that use.
std::unique_ptr<SpawnTable> g_table;

// The board and the game manager come from their own templates; their references to the
// screen are set here, before either has started.
void WireMatchScene(engine::World& world, engine::GameObject& screen) {
    GameController* board = GameController::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    PanelGameplay* bar = screen.GetComponentInChildren<PanelGameplay>(true);
    // All three are needed; if one is absent nothing is wired, rather than only part of the
    // screen.
    if (!board || !gm || !bar) {
        engine::LogWarning("gameplay scene: the match board, the game manager or the bar is missing");
        return;
    }
    board->txtNumberObj_Left.reset(ScreenPart(screen, "CountBoxLeft/CountLeft"));
    board->txtNumberObj_Right.reset(ScreenPart(screen, "CountBoxRight/CountRight"));
    board->txt_Coin.reset(ScreenPart(screen, "Coins/Coin"));
    board->btn_Battle.reset(ScreenPart(screen, "BattleButton"));
    board->btnBattle = board->btn_Battle;
    board->btnClearL.reset(ScreenPart(screen, "ClearLeft"));
    board->btnClearR.reset(ScreenPart(screen, "ClearRight"));
    board->btnReset.reset(ScreenPart(screen, "ResetButton"));
    board->hand.reset(ScreenPart(screen, "Hand"));
    board->panelLeftWins.reset(ScreenPart(screen, "LeftWins"));
    board->panelRightWins.reset(ScreenPart(screen, "RightWins"));
    board->panelLimitHumanLeft.reset(ScreenPart(screen, "Warnings/LimitLeft"));
    board->panelLimitHumanRight.reset(ScreenPart(screen, "Warnings/LimitRight"));
    board->panelLimitCoin.reset(ScreenPart(screen, "Warnings/LimitCoin"));
    // Emptied first so the tabs line up with their indexes, Tab0 at 0 and so on.
    board->btnChose.clear();
    for (int i = 0; i < PanelGameplay::kTabCount; ++i)
        board->btnChose.emplace_back(ScreenPart(screen, ("Drawer/Tabs/Tab" + std::to_string(i)).c_str()));
    board->btnItemCharacter = bar->TabButtons(0);
    board->btnItemMelee = bar->TabButtons(1);
    board->btnItemRanged = bar->TabButtons(2);
    // The index doubles as the HintStep value, so the names must stand in the order of that
    // enumeration. Each needs at least seven characters, as substr drops the "Ac_Hint" prefix and
    // throws on a shorter name.
    for (size_t i = 0; i < kHintStepNames.size(); ++i) {
        // "Ac_Hint4a" is shown by "Hints/Hint_hint4a".
        const std::string path = "Hints/Hint_hint" + std::string(kHintStepNames[i].substr(7));
        board->HintObject(static_cast<HintStep>(i)).reset(ScreenPart(screen, path.c_str()));
    }

    // The ground line sits just above the drawer, whatever the window's shape.
    if (auto* frame = world.FindObjectOfType<FieldFrame>()) frame->drawer.reset(ScreenPart(screen, "Drawer"));

    gm->panelGame.reset(bar);
    gm->pos.reset(ScreenPart(screen, "Drawer/LabelAnchor"));
    gm->posRagdoll.reset(bar->ButtonFor("Fighter_Human"));
    gm->textItem = engine::TemplateRef{"ItemLabel", world.templates().Find("ItemLabel")};
}

}  // namespace

void RegisterFreePlayScene(engine::World& world, const std::string& dataDir) {
    const std::string path = dataDir + "/spawning/spawn_table.json";
    // Held locally until loaded: if Load throws, the current table stays as it was.
    auto table = std::make_unique<SpawnTable>(SpawnTable::Load(path));
    if (DataTables::Loaded()) {
        const auto standIns = table->StandIns(DataTables::Current().dataItemTemplates.data);
        if (!standIns.empty())
            engine::LogWarning(path, ": ", standIns.size(), " of ", 2 * table->rows().size(),
                               " spawns still make stand-in templates (first: ", standIns.front(), ")");
        for (const std::string& line : standIns) engine::LogInfo(line);
    }
    // Set before the move below, which destroys any earlier table; this way the current pointer
    // has already left it. Moving the owner does not change the new table's address.
    SpawnTable::SetCurrent(table.get());
    g_table = std::move(table);
    world.RegisterScene(kGameplayScene, BuildFreePlayScene);
}

void BuildFreePlayScene(engine::World& world) {
    for (const char* t : {"RootManager", "MatchBoard", "AudioManager", "EventSystem", "FreePlayField"})
        world.Instantiate(t, engine::Vec3{});
    engine::GameObject& screen = world.Instantiate("GameplayScreen", engine::Vec3{});
    // Must follow the instantiations, since the wiring looks up the board, the game manager and
    // the field frame among live objects.
    WireMatchScene(world, screen);
}

}  // namespace game
