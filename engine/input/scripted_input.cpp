#include "engine/input/scripted_input.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/world.h"

namespace engine {

ScriptedInput& ScriptedInput::At(double time, Action action) {
    actions_.push_back({time, actions_.size(), std::move(action)});
    sorted_ = false;
    return *this;
}

ScriptedInput& ScriptedInput::Tap(double time, Vec2 p, double hold) {
    At(time, [p](InputFeed& f) { f.PointerDown(p); });
    return At(time + hold, [p](InputFeed& f) { f.PointerUp(p); });
}

ScriptedInput& ScriptedInput::Drag(double time, Vec2 from, Vec2 to, double seconds, int steps) {
    steps = std::max(1, steps);
    At(time, [from](InputFeed& f) { f.PointerDown(from); });
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const Vec2 p = Lerp(from, to, t);
        At(time + seconds * t, [p](InputFeed& f) { f.PointerMove(p); });
    }
    return At(time + seconds + 1e-6, [to](InputFeed& f) { f.PointerUp(to); });
}

ScriptedInput& ScriptedInput::Key(double time, KeyCode key, double hold) {
    At(time, [key](InputFeed& f) { f.KeyDown(key); });
    return At(time + hold, [key](InputFeed& f) { f.KeyUp(key); });
}

ScriptedInput& ScriptedInput::Wheel(double time, float amount) {
    return At(time, [amount](InputFeed& f) { f.Wheel({0, amount}); });
}

void ScriptedInput::FeedUntil(double now, InputFeed& feed) {
    if (!sorted_) {
        std::stable_sort(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(),
                         [](const Timed& a, const Timed& b) { return a.time < b.time; });
        sorted_ = true;
    }
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) actions_[next_++].action(feed);
}

void ScriptedInput::Render() {
    World* w = world_ ? world_ : World::CurrentOrNull();
    if (w) FeedUntil(w->clock().unscaledTime);
}

void ScriptedInput::LoadFile(const std::string& path) {
    Load(ReadJsonFile(path, "input script"), path);
}

void ScriptedInput::Load(const nlohmann::json& script, const std::string& where) {
    if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
        throw std::runtime_error(where + ": expected {\"events\": [...]}");
    auto point = [&](const nlohmann::json& v, const std::string& at) -> Vec2 {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            throw std::runtime_error(at + "expected [x, y], got " + v.dump());
        return {v[0].get<float>(), v[1].get<float>()};
    };
    int index = 0;
    for (const auto& e : script["events"]) {
        const std::string at = where + ": event " + std::to_string(index++) + ": ";
        if (!e.is_object() || !e.contains("at") || !e["at"].is_number() || e["at"].get<double>() < 0)
            throw std::runtime_error(at + "needs \"at\": seconds");
        const double t = e["at"].get<double>();
        const double hold = e.value("hold", 0.05);
        if (e.contains("tap")) {
            Tap(t, point(e["tap"], at + "\"tap\": "), hold);
        } else if (e.contains("drag")) {
            const auto& d = e["drag"];
            if (!d.is_object() || !d.contains("from") || !d.contains("to"))
                throw std::runtime_error(at + "\"drag\": needs \"from\" and \"to\"");
            Drag(t, point(d["from"], at + "\"from\": "), point(d["to"], at + "\"to\": "), d.value("seconds", 0.2),
                 d.value("steps", 10));
        } else if (e.contains("key")) {
            auto key = e["key"].is_string() ? KeyFromName(e["key"].get<std::string>()) : std::nullopt;
            if (!key) throw std::runtime_error(at + "\"key\": unknown key " + e["key"].dump());
            Key(t, *key, hold);
        } else if (e.contains("wheel")) {
            if (!e["wheel"].is_number()) throw std::runtime_error(at + "\"wheel\": expected a number");
            Wheel(t, e["wheel"].get<float>());
        } else if (e.contains("down")) {
            Vec2 p = point(e["down"], at + "\"down\": ");
            At(t, [p](InputFeed& f) { f.PointerDown(p); });
        } else if (e.contains("move")) {
            Vec2 p = point(e["move"], at + "\"move\": ");
            At(t, [p](InputFeed& f) { f.PointerMove(p); });
        } else if (e.contains("up")) {
            Vec2 p = point(e["up"], at + "\"up\": ");
            At(t, [p](InputFeed& f) { f.PointerUp(p); });
        } else {
            throw std::runtime_error(at + "expected one of tap, drag, key, wheel, down, move, up");
        }
    }
}

}  // namespace engine
