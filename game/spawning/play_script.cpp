#include "game/spawning/play_script.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/item_aliases.h"
#include "game/core/item_table.h"
#include "game/core/player_data.h"

namespace game {

namespace {

// A press at a point found when it is due; its release lands where the press did. `skip`, when
// given, drops the press quietly when it is due.
void PressAt(engine::ScriptedInput& script, double at, double hold, std::function<bool(engine::Vec2&)> find,
             std::string what, std::function<bool()> skip = {}) {
    auto point = std::make_shared<std::optional<engine::Vec2>>();
    script.At(at, [point, find = std::move(find), what, skip = std::move(skip)](engine::InputFeed& feed) {
        if (skip && skip()) return;
        engine::Vec2 p;
        if (!find(p)) {
            engine::LogWarning("play script: nothing to press for ", what);
            return;
        }
        *point = p;
        feed.PointerDown(p);
    });
    script.At(at + hold, [point](engine::InputFeed& feed) {
        if (*point) feed.PointerUp(**point);
    });
}

// The name a control has now: an item or shop operation pressed by an old name is pressed by its
// new one, so a stored script plays as it did.
std::string PresentName(const std::string& name) {
    const ItemAliases* aliases = ItemAliases::Current();
    return aliases ? aliases->Resolve(name) : name;
}

// A select names an item or a shop operation; any other name is a slip of the script's writer,
// told when the script is read rather than as a press that finds nothing while it runs.
void CheckSelected(const std::string& name, const std::string& at) {
    const ItemAliases* aliases = ItemAliases::Current();
    if (!aliases || aliases->Known(name)) return;
    std::string message = at + "\"select\": no item or shop operation is named \"" + name + "\"";
    const std::vector<std::string> near = aliases->Closest(name);
    for (size_t i = 0; i < near.size(); ++i) message += (i ? ", \"" : "; the closest: \"") + near[i] + "\"";
    throw std::runtime_error(message);
}

}  // namespace

bool PlayScript::ControlPoint(const std::string& name, engine::Vec2& out) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return false;
    for (const auto& o : world->objects()) {
        if (o->name() != name || !o->activeInHierarchy()) continue;
        if (const auto* rect = o->GetComponent<engine::ui::RectTransform>()) {
            // Placed where the interface stands now: a control shown since the last look under
            // the pointer has not been laid out yet.
            if (auto* canvas = o->GetComponentInParent<engine::ui::Canvas>()) canvas->Layout();
            out = rect->ScreenPointAt({0.5f, 0.5f});
            return true;
        }
    }
    return false;
}

bool PlayScript::Selected(const std::string& handler) {
    const GameManager* gm = GameManager::Instance.get();
    const ItemRow* row = gm && gm->items ? gm->items->FindHandler(handler) : nullptr;
    return row && gm->flag(row->flag);
}

bool PlayScript::FieldPoint(engine::Vec2 world, engine::Vec2& out) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    out = cam->WorldToScreenPoint(world);
    return true;
}

void PlayScript::LoadPlayFile(const std::string& path) {
    const nlohmann::json script = engine::ReadJsonFile(path, "play script", kMaxFileBytes);
    engine::WithJsonPaths(path, [&] { LoadPlay(script, path); });
}

void PlayScript::LoadPlay(const nlohmann::json& script, const std::string& where) {
    if (script.is_object() && script.contains("tutorialDone")) {
        if (!script["tutorialDone"].is_boolean()) throw std::runtime_error(where + ": \"tutorialDone\": expected true or false");
        if (script["tutorialDone"].get<bool>()) PlayerData::SetTutorialDone(1);
    }
    start = Start::Match;
    if (script.is_object() && script.contains("start")) {
        const nlohmann::json& s = script["start"];
        if (s == "home") start = Start::Home;
        else if (s == "endless") start = Start::Endless;
        else if (s != "match")
            throw std::runtime_error(where + ": \"start\": expected \"match\", \"home\" or \"endless\"");
    }
    Load(script, where);
}

void PlayScript::ReadEvent(const nlohmann::json& e, double t, double hold, const std::string& at) {
    if (e.contains("press")) {
        if (!e["press"].is_string()) throw std::runtime_error(at + "\"press\": expected a control's name");
        const std::string name = PresentName(e["press"].get<std::string>());
        PressAt(*this, t, hold, [name](engine::Vec2& p) { return ControlPoint(name, p); }, "\"" + name + "\"");
    } else if (e.contains("select")) {
        if (!e["select"].is_string()) throw std::runtime_error(at + "\"select\": expected an item button's handler");
        CheckSelected(e["select"].get<std::string>(), at);
        const std::string handler = PresentName(e["select"].get<std::string>());
        PressAt(*this, t, hold, [handler](engine::Vec2& p) { return ControlPoint(handler, p); },
                "\"" + handler + "\"", [handler] { return Selected(handler); });
    } else if (e.contains("tapField")) {
        const engine::Vec2 w = ReadPoint(e["tapField"], kFieldBound, at, "tapField");
        PressAt(*this, t, hold, [w](engine::Vec2& p) { return FieldPoint(w, p); }, "the field");
    } else {
        engine::ScriptedInput::ReadEvent(e, t, hold, at);
    }
}

}  // namespace game
