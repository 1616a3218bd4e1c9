/*
 * Brings the game up from its data directory and reports the state of a run as text. Data is first
 * read into a GameData that stands apart from the world, then SetUpOnData moves it in, makes the
 * tables current, registers the scenes and loads the start scene. The order matters: scenes are
 * checked against the world's templates, and the item aliases need both the item table and the
 * endless shop. The main tables and the aliases are owned here, while the rest of the game reaches
 * them through their current pointers. Summarize only reads, and copes with absent managers.
 */
#include "game/game_setup.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/bodyparts/wound_table.h"
#include "game/core/audio_manager.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/item_aliases.h"
#include "game/core/layer_setup.h"
#include "game/core/match_result.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/core/template_files.h"
#include "game/fighter/magic_sprites.h"
#include "game/fighter/movement.h"
#include "game/fighter/pickup_tables.h"
#include "game/services/service_setup.h"
#include "game/modes/endless/endless_manager.h"
#include "game/modes/endless/endless_scene.h"
#include "game/modes/endless/endless_shop.h"
#include "game/spawning/free_play_scene.h"
#include "game/ui/new_item_badges.h"
#include "game/ui/screen_scenes.h"
#include "game/weapons/firearms/fire_table.h"
#include "game/weapons/firearms/ranged_kinds.h"

namespace game {

namespace {

// The tables of the running game; replaced by the next set-up.
std::unique_ptr<DataTables> g_tables;
// Owns the aliases that ItemAliases::SetCurrent points at, so they must live until another set has
// been made current.
std::unique_ptr<ItemAliases> g_aliases;

// The old item and shop operation names, read against the drawer and the shop just loaded.
void SetUpItemAliases(const std::string& dataDir, const DataTables& tables) {
    // The shop comes from a global that an earlier set-up step fills; the throw turns a wrong
    // order of steps into a clear error instead of a null dereference.
    const EndlessShop* shop = EndlessShop::Current();
    if (!shop) throw std::logic_error("the endless shop is read before the item aliases");
    // Built in a local first: if loading throws, the previous aliases stay both current and owned.
    // The new set is made current before the assignment to g_aliases frees the old one, so the
    // current pointer never refers to a destroyed object.
    auto aliases = std::make_unique<ItemAliases>(LoadItemAliases(dataDir, tables.items, *shop));
    ItemAliases::SetCurrent(aliases.get());
    g_aliases = std::move(aliases);
}

// data/scenes.json: {"start": "Name", "scenes": {"Name": ["Template", ...]}}; returns the start.
std::string RegisterScenes(engine::World& world, const std::string& path) {
    // The value returned by the lambda, the start scene's name, becomes the result of the whole
    // function.
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        // The tests run left to right and each relies on the one before: looking up a key in a
        // const JSON object is only valid once the key is known to exist.
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_object() || doc["scenes"].empty())
            FailData(path, "scenes", "expected an object of scene names and template lists");
        for (auto it = doc["scenes"].begin(); it != doc["scenes"].end(); ++it) {
            std::vector<std::string> parts;
            if (!it.value().is_array()) FailData(path, "scenes." + it.key(), "expected a list of template names");
            for (size_t i = 0; i < it.value().size(); ++i) {
                const auto& v = it.value()[i];
                // Names the exact entry for the error message: the second template of a scene
                // called Menu is reported as scenes.Menu[1].
                std::string field = "scenes." + it.key() + "[" + std::to_string(i) + "]";
                if (!v.is_string()) FailData(path, field, "expected a template name");
                // Checked at start-up, so a misspelt template name is reported with its place in
                // the data rather than when the scene is first loaded.
                if (!world.templates().Has(v.get<std::string>()))
                    FailData(path, field, "no template named \"" + v.get<std::string>() + "\"");
                parts.push_back(v.get<std::string>());
            }
            // The list is captured by value because the callback outlives this loop pass, in which
            // the local vector is destroyed. Templates are instantiated in the order of the file.
            world.RegisterScene(it.key(), [parts](engine::World& w) {
                for (const auto& t : parts) w.Instantiate(t, engine::Vec3{});
            });
        }
        // A missing start yields a null JSON value, which the string test rejects. This comes
        // after the loop because HasScene can only find scenes already registered.
        const nlohmann::json& start = doc.value("start", nlohmann::json());
        if (!start.is_string() || !world.HasScene(start.get<std::string>()))
            FailData(path, "start", "expected the name of one of the scenes");
        return start.get<std::string>();
    });
}

// Everything after the sounds and the data: the tables made current, the smaller tables, the
// services and the scenes.
void SetUpOnData(engine::World& world, const std::string& dataDir, GameData data) {
    // Layers and templates go into the world before anything else, since the later steps work on
    // that world and RegisterScenes looks its template names up there.
    world.layers() = std::move(data.layers);
    world.templates() = std::move(data.templates);
    auto tables = std::make_unique<DataTables>(std::move(data.tables));
    for (const std::string& w : tables->warnings) engine::LogWarning(w);
    // The new tables become current before the next line frees those of an earlier set-up. Moving
    // the unique_ptr leaves the tables at the same address, so the pointer set here stays good.
    DataTables::SetCurrent(tables.get());
    g_tables = std::move(tables);
    WoundTable::SetCurrent(WoundTable::Load(dataDir + "/bodyparts/wounds.json"));
    FireTable::SetCurrent(FireTable::Load(dataDir + "/weapons/fire_slots.json"));
    RangedKinds::SetCurrent(RangedKinds::Load(dataDir + "/weapons/ranged_kinds.json"));
    PickupTables::SetCurrent(PickupTables::Load(dataDir));

    SetUpServices(dataDir);
    RegisterFreePlayScene(world, dataDir);
    SetUpScreens(world, dataDir);
    RegisterEndlessScene(world, dataDir);
    // Reads through g_tables because the local pointer was emptied by the move above. It must
    // follow the endless scene's registration, as the aliases are checked against the current
    // shop.
    SetUpItemAliases(dataDir, *g_tables);
    std::string start = RegisterScenes(world, dataDir + "/scenes.json");
    // Last, because loading instantiates templates, whose code may read any of the tables and
    // services set up above.
    world.LoadSceneNow(start);
}

}  // namespace

// Gathers the names an alias may refer to, one per row in table order, with repeats kept. Both
// tables are passed in, so nothing here depends on what is current.
ItemAliases LoadItemAliases(const std::string& dataDir, const ItemTable& items, const EndlessShop& shop) {
    std::vector<std::string> handlers, operations;
    for (const ItemRow& row : items.rows()) handlers.push_back(row.handler);
    for (const ShopRow& row : shop.rows()) operations.push_back(row.op);
    return ItemAliases::Load(dataDir + "/tables/item_aliases.json", handlers, operations);
}

// Each step feeds the next: templates are read with the layers, and the tables are checked against
// the templates. No world is involved, so data can be loaded before one exists.
GameData GameData::Load(const std::string& dataDir) {
    GameData data;
    LoadLayers(data.layers, dataDir + "/layers.json");
    data.templates.LoadDirectory(dataDir + "/templates", data.layers, TemplateFileNames());
    CheckTemplatesBuiltByName(data.templates, dataDir + "/templates");
    const engine::TemplateLibrary& templates = data.templates;
    // Lets the table loader test a sprite name without knowing about templates: a name passes when
    // MagicSprite finds it in the library just loaded.
    data.tables = DataTables::Load(dataDir + "/tables", templates, [&](const std::string& sprite) {
        return MagicSprite(templates, sprite) != nullptr;
    });
    CheckNewItemBadges(data.templates, data.tables.items);
    return data;
}

void SetUpGame(engine::World& world, const std::string& dataDir) {
    // The sounds first: a start without them stops before the long read of the templates.
    engine::SoundLibrary::Current().LoadSynthFile(dataDir + "/sounds.json");
    // The argument is complete before SetUpOnData starts, so a failure while reading leaves the
    // world's layers and templates as they were.
    SetUpOnData(world, dataDir, GameData::Load(dataDir));
}

// For a caller that has already loaded the data. It is taken by value and moved onward, so a
// caller that wants to use it again passes a copy. The directory is still needed for the sounds,
// the smaller tables and the scenes.
void SetUpGame(engine::World& world, const std::string& dataDir, GameData data) {
    engine::SoundLibrary::Current().LoadSynthFile(dataDir + "/sounds.json");
    SetUpOnData(world, dataDir, std::move(data));
}

RunSummary Summarize(const engine::World& world) {
    RunSummary s;
    s.lines.push_back("scene: " + world.sceneName());
    s.lines.push_back("objects: " + std::to_string(world.objectCount()));
    std::string managers;
    auto note = [&](bool present, const char* name) {
        // The space goes in only before the second and later names; with no manager present the
        // line ends after its label.
        if (present) managers += (managers.empty() ? "" : " ") + std::string(name);
    };
    note(RootManager::Instance.get() != nullptr, "RootManager");
    note(GameManager::Instance.get() != nullptr, "GameManager");
    note(GameController::Instance.get() != nullptr, "GameController");
    note(world.FindObjectOfType<AudioManager>() != nullptr, "AudioManager");
    s.lines.push_back("managers: " + managers);
    if (DataTables::Loaded())
        s.lines.push_back("table warnings: " + std::to_string(DataTables::Current().warnings.size()));
    // The level here is the stored number, counted from 0, so level=4 on this line goes with
    // level=5 in a campaign's result.
    s.lines.push_back("stored: sound=" + std::string(PlayerData::SoundOn() ? "on" : "off") +
                      " music=" + (PlayerData::MusicOn() ? "on" : "off") +
                      " tutorial=" + std::to_string(PlayerData::TutorialDone()) +
                      " coins=" + std::to_string(PlayerData::Coins()) +
                      " level=" + std::to_string(PlayerData::CurrentLevel()) +
                      " unlocked=" + std::to_string(PlayerData::UnlockedLevel()));
    if (const auto* rig = world.FindObjectOfType<Movement>()) s.lines.push_back(rig->Describe());
    s.match = FormatMatchResult(ReadMatchResult(GameController::Instance.get(), world.clock().time));
    const RootManager* root = RootManager::Instance.get();
    const bool campaign = root && root->isCampaigns;
    // Campaign is tested first and wins if both flags are set; without a root manager the mode is
    // free.
    s.result = std::string("mode=") + (campaign ? "campaign" : root && root->isEndless ? "endless" : "free");
    // The level by its number, as the level buttons show it.
    if (campaign) s.result += " level=" + std::to_string(PlayerData::CurrentLevel() + 1);
    // The wave reached, and which tower fell ("none" while both stand).
    if (world.sceneName() == kEndlessScene)
        if (const auto* endless = world.FindObjectOfType<EndlessManager>()) {
            const char* tower = endless->fallen == EndlessManager::Fallen::Left    ? "left"
                                : endless->fallen == EndlessManager::Fallen::Right ? "right"
                                                                                   : "none";
            // An endless run that reached wave 7 and lost its left tower adds wave=7 tower=left.
            s.result += " wave=" + std::to_string(endless->waveReached) + " tower=" + tower;
        }
    s.result += " scene=" + world.sceneName();
    return s;
}

}  // namespace game
