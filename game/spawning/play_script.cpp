#include "game/spawning/play_script.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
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

}  // namespace

bool PlayScript::ControlPoint(const std::string& name, engine::Vec2& out) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return false;
    for (const auto& o : world->objects()) {
        if (o->name() != name || !o->activeInHierarchy()) continue;
        if (const auto* rect = o->GetComponent<engine::ui::RectTransform>()) {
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
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the play script");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
    LoadPlay(j, path);
}

void PlayScript::LoadPlay(const nlohmann::json& script, const std::string& where) {
    if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
        throw std::runtime_error(where + ": expected {\"events\": [...]}");
    if (script.contains("tutorialDone")) {
        if (!script["tutorialDone"].is_boolean()) throw std::runtime_error(where + ": \"tutorialDone\": expected true or false");
        if (script["tutorialDone"].get<bool>()) PlayerData::SetTutorialDone(1);
    }
    // The engine reads its own kinds of event; ours are taken out first.
    nlohmann::json engineEvents = nlohmann::json::array();
    int index = 0;
    for (const auto& e : script["events"]) {
        const std::string at = where + ": event " + std::to_string(index++) + ": ";
        const bool ours = e.is_object() && (e.contains("press") || e.contains("select") || e.contains("tapField"));
        if (!ours) {
            engineEvents.push_back(e);
            continue;
        }
        if (!e.contains("at") || !e["at"].is_number() || e["at"].get<double>() < 0)
            throw std::runtime_error(at + "needs \"at\": seconds");
        const double t = e["at"].get<double>();
        const double hold = e.value("hold", 0.05);
        if (e.contains("press")) {
            if (!e["press"].is_string()) throw std::runtime_error(at + "\"press\": expected a control's name");
            const std::string name = e["press"].get<std::string>();
            PressAt(*this, t, hold, [name](engine::Vec2& p) { return ControlPoint(name, p); }, "\"" + name + "\"");
        } else if (e.contains("select")) {
            if (!e["select"].is_string()) throw std::runtime_error(at + "\"select\": expected an item button's handler");
            const std::string handler = e["select"].get<std::string>();
            PressAt(*this, t, hold, [handler](engine::Vec2& p) { return ControlPoint(handler, p); },
                    "\"" + handler + "\"", [handler] { return Selected(handler); });
        } else {
            const auto& v = e["tapField"];
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                throw std::runtime_error(at + "\"tapField\": expected [x, y] in world units");
            const engine::Vec2 w{v[0].get<float>(), v[1].get<float>()};
            PressAt(*this, t, hold, [w](engine::Vec2& p) { return FieldPoint(w, p); }, "the field");
        }
    }
    Load(nlohmann::json{{"events", engineEvents}}, where);
}

}  // namespace game
