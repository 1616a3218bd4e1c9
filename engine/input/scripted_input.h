#pragma once
// Input from a script instead of a player, for tests and headless runs: actions at times of the
// world's unscaled clock. Plugged into a world (world.AddSystem), it feeds each action at the
// end of the first frame that reaches its time, so the action is seen in the next frame.
// Script file (JSON), positions in screen pixels from the bottom-left:
//   { "events": [ { "at": 0.5, "tap": [640, 360] },
//                 { "at": 1.0, "drag": { "from": [100, 100], "to": [300, 100], "seconds": 0.3 } },
//                 { "at": 2.0, "key": "right", "hold": 0.5 },
//                 { "at": 2.5, "wheel": 1 },
//                 { "at": 3.0, "down": [10, 10] }, { "at": 3.2, "move": [20, 10] }, { "at": 3.4, "up": [20, 10] } ] }
// Every number is checked when the script is read (times, holds and drag seconds within a day,
// steps up to kMaxDragSteps, points finite and within kScreenBound pixels): a bad one is an
// error naming the file and the event. A script's size is bounded too (its file, its events and
// the steps of all its drags together), so a valid script still runs in bounded time and memory.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/world_system.h"
#include "engine/input/input.h"

namespace engine {

class World;

class ScriptedInput : public WorldSystem {
public:
    ScriptedInput() = default;
    explicit ScriptedInput(World& world) : world_(&world) {}

    // The bounds of a script's numbers.
    static constexpr double kMaxSeconds = 86400;  // event times, holds and drag lengths
    static constexpr int kMaxDragSteps = 1000;
    static constexpr double kScreenBound = 1e5;  // pixels either way from the screen's corner
    // A script's whole size: every drag step is an action of its own, fed in its frame.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr size_t kMaxEvents = 10000;
    static constexpr int kMaxDragStepsInAll = 100000;

    using Action = std::function<void(InputFeed&)>;
    ScriptedInput& At(double time, Action action);
    // Pointer (left button and finger 0) down at `time`, up `hold` seconds later.
    ScriptedInput& Tap(double time, Vec2 position, double hold = 0.05);
    ScriptedInput& Drag(double time, Vec2 from, Vec2 to, double seconds, int steps = 10);
    ScriptedInput& Key(double time, KeyCode key, double hold = 0.05);
    ScriptedInput& Wheel(double time, float amount);

    // Feeds every action due by `now`, in time order (ties in the order they were added).
    void FeedUntil(double now, InputFeed& feed = Input::Feed());
    bool finished() const { return next_ >= actions_.size(); }
    size_t pending() const { return actions_.size() - next_; }

    void Render() override;

    // Reads a script; throws std::runtime_error naming the file and the event at fault.
    void LoadFile(const std::string& path);
    void Load(const nlohmann::json& script, const std::string& where = "script");

    // Readers for an event's values; they throw std::runtime_error starting with `at`.
    static double ReadSeconds(const nlohmann::json& e, const char* key, double fallback, const std::string& at);
    static Vec2 ReadPoint(const nlohmann::json& v, double bound, const std::string& at, const char* key);

protected:
    // Adds one event of the script; `at` names it in messages ("file: event 3: "). A script of
    // more kinds of event overrides this and hands the others on.
    virtual void ReadEvent(const nlohmann::json& e, double time, double hold, const std::string& at);

private:
    struct Timed {
        double time;
        size_t order;
        Action action;
    };
    World* world_ = nullptr;
    std::vector<Timed> actions_;
    size_t next_ = 0;
    bool sorted_ = true;
    int dragStepsRead_ = 0;  // by the script being read
};

}  // namespace engine
