/*
 * Builds a list of timed actions, from code or from a JSON script, and runs each one on an
 * InputFeed once the clock reaches its time. The builder calls all end in At, which only appends;
 * FeedUntil sorts what is still waiting and advances next_ past what it has run. Render drives
 * that from a world's unscaled clock. Load checks the script and passes each event to ReadEvent,
 * which uses the same builders, so scripted and hand-added actions share one list.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/json_text.h"
#include "engine/core/number_range.h"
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
    // At least one step keeps the division below valid and makes the last move land exactly on
    // `to`.
    steps = std::clamp(steps, 1, kMaxDragSteps);
    At(time, [from](InputFeed& f) { f.PointerDown(from); });
    for (int i = 1; i <= steps; ++i) {
        // With time 1, x from 100 to 300, 0.3 seconds and 10 steps, i = 1 moves to x = 120 at 1.03
        // and i = 10 to x = 300 at 1.3.
        const float t = static_cast<float>(i) / steps;
        const Vec2 p = Lerp(from, to, t);
        At(time + seconds * t, [p](InputFeed& f) { f.PointerMove(p); });
    }
    // The release is timed just after the final move, which falls at time + seconds, so it sorts
    // behind it.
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
        // Sorting starts at next_ so that actions already run stay behind the cursor and are not
        // fed again; one added with a time already past runs on the next call. Stability matters
        // for equal times: a tap with a hold of 0 still presses before it releases.
        std::stable_sort(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(),
                         [](const Timed& a, const Timed& b) { return a.time < b.time; });
        sorted_ = true;
    }
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) actions_[next_++].action(feed);
}

void ScriptedInput::Render() {
    // A world given at construction wins over the current one; with neither, nothing is fed and
    // the actions keep waiting.
    World* w = world_ ? world_ : World::CurrentOrNull();
    if (w) FeedUntil(w->clock().unscaledTime);
}

void ScriptedInput::LoadFile(const std::string& path) { Load(ReadJsonFile(path, "input script", kMaxFileBytes), path); }

namespace {
// A number of an event within its range; throws std::runtime_error naming the event and key.
template <class T>
T EventNumber(const nlohmann::json& v, const NumberRange& r, const std::string& at, const char* key) {
    try {
        return ReadNumber<T>(v, r);
    } catch (const FieldError& e) {
        throw std::runtime_error(at + "\"" + key + "\": " + e.what());
    }
}
}  // namespace

double ScriptedInput::ReadSeconds(const nlohmann::json& e, const char* key, double fallback, const std::string& at) {
    // The fallback is returned without a range check; only a value present in the script is
    // checked.
    return e.contains(key) ? EventNumber<double>(e[key], range::Duration(kMaxSeconds), at, key) : fallback;
}

Vec2 ScriptedInput::ReadPoint(const nlohmann::json& v, double bound, const std::string& at, const char* key) {
    if (!v.is_array() || v.size() != 2)
        throw std::runtime_error(at + "\"" + key + "\": expected [x, y], got " + JsonExcerpt(v));
    const NumberRange r = range::Between(-bound, bound);
    return {EventNumber<float>(v[0], r, at, key), EventNumber<float>(v[1], r, at, key)};
}

void ScriptedInput::Load(const nlohmann::json& script, const std::string& where) {
    WithJsonPaths(where, [&] {
        // The order of the tests matters: on a const json, operator[] needs an existing key, so
        // contains comes first.
        if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
            throw std::runtime_error(where + ": expected {\"events\": [...]}");
        if (script["events"].size() > kMaxEvents)
            throw std::runtime_error(where + ": \"events\": " + std::to_string(script["events"].size()) +
                                     " events, more than the " + std::to_string(kMaxEvents) + " a script may hold");
        // The drag step budget is counted per script, so loading a second one starts again from
        // zero.
        dragStepsRead_ = 0;
        int index = 0;
        for (const auto& e : script["events"]) {
            // Events are numbered from 0 in messages. Each is queued as soon as it is read, so
            // those before a bad event remain queued when the error is thrown.
            const std::string at = where + ": event " + std::to_string(index++) + ": ";
            if (!e.is_object() || !e.contains("at")) throw std::runtime_error(at + "needs \"at\": seconds");
            // "hold" is read for every event, even kinds that ignore it, so a bad one is an error
            // there too.
            ReadEvent(e, ReadSeconds(e, "at", 0, at), ReadSeconds(e, "hold", 0.05, at), at);
        }
    });
}

void ScriptedInput::ReadEvent(const nlohmann::json& e, double t, double hold, const std::string& at) {
    auto point = [&](const nlohmann::json& v, const char* key) { return ReadPoint(v, kScreenBound, at, key); };
    // The first key matched in this chain decides the kind: an event with both "tap" and "key" is
    // only a tap.
    if (e.contains("tap")) {
        Tap(t, point(e["tap"], "tap"), hold);
    } else if (e.contains("drag")) {
        const auto& d = e["drag"];
        if (!d.is_object() || !d.contains("from") || !d.contains("to"))
            throw std::runtime_error(at + "\"drag\": needs \"from\" and \"to\"");
        const int steps =
            d.contains("steps") ? EventNumber<int>(d["steps"], range::Between(1, kMaxDragSteps), at, "steps") : 10;
        // The default of 10 counts too: 10000 drags without "steps" come to exactly 100000 and
        // pass. Checking after each addition of at most 1000 also keeps the int far from overflow.
        dragStepsRead_ += steps;
        if (dragStepsRead_ > kMaxDragStepsInAll)
            throw std::runtime_error(at + "\"steps\": the script's drags come to more than " +
                                     std::to_string(kMaxDragStepsInAll) + " steps in all");
        Drag(t, point(d["from"], "from"), point(d["to"], "to"), ReadSeconds(d, "seconds", 0.2, at), steps);
    } else if (e.contains("key")) {
        auto key = e["key"].is_string() ? KeyFromName(e["key"].get<std::string>()) : std::nullopt;
        if (!key) throw std::runtime_error(at + "\"key\": unknown key " + JsonExcerpt(e["key"]));
        Key(t, *key, hold);
    } else if (e.contains("wheel")) {
        Wheel(t, EventNumber<float>(e["wheel"], range::Between(-1000, 1000), at, "wheel"));
    } else if (e.contains("down")) {
        Vec2 p = point(e["down"], "down");
        // Down, move and up each queue a single action and ignore hold, so the script has to
        // supply its own release.
        At(t, [p](InputFeed& f) { f.PointerDown(p); });
    } else if (e.contains("move")) {
        Vec2 p = point(e["move"], "move");
        At(t, [p](InputFeed& f) { f.PointerMove(p); });
    } else if (e.contains("up")) {
        Vec2 p = point(e["up"], "up");
        At(t, [p](InputFeed& f) { f.PointerUp(p); });
    } else {
        throw std::runtime_error(at + "expected one of tap, drag, key, wheel, down, move, up");
    }
}

}  // namespace engine
