// Input frames: touch phases and deltas, presses seen for at least a frame, wheel, keys, the
// horizontal axis, and scripts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {
// Feeds raw input events, runs a world frame of 0.1 s and reads the state which that frame
// presents to game code; the order feed, frame, read matters in every step. Input is reached
// through static calls and its state outlives a test, so it is reset on both sides of each one. A
// release that arrives together with its press is held back for a frame, so code that looks once
// per frame sees both. The script tests drive the same state from timed JSON events, played by a
// system added to the world, and check that faulty scripts are refused with a short message.
struct InputFixture : testing::Test {
    World world;
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    void Frame() { world.Frame(0.1f); }
};
}  // namespace

TEST_F(InputFixture, TouchPhasesAndDeltasFrameByFrame) {
    Input::Feed().TouchDown(0, {10, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 10}));  // the pointer follows the touch

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Moves within one frame merge: the delta runs from the last frame's (10, 10) to the final
    // (40, 20), giving (30, 10), and the stop at (15, 10) is not seen.
    Input::Feed().TouchMove(0, {15, 10});
    Input::Feed().TouchMove(0, {40, 20});
    Input::Feed().TouchDown(1, {100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::Feed().TouchUp(0, {40, 20});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch can be read for one frame and then leaves the list. Finger 1 slides from
    // index 1 to index 0, so a touch must be followed by its fingerId and not by its index.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputFixture, APressReleasedAtOnceIsStillSeenDownForOneFrame) {
    // Press and release both arrive before the same frame. The first frame shows only the press,
    // the second the release, and by the third both are gone.
    Input::Feed().MouseDown(0, {5, 5});
    Input::Feed().MouseUp(0, {5, 5});
    Input::Feed().TouchDown(0, {5, 5});
    Input::Feed().TouchUp(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, WheelAndKeysLastOneFrame) {
    Input::Feed().Wheel({0, 1});
    Input::Feed().Wheel({0, 2});
    Input::Feed().KeyDown(KeyCode::G);
    Frame();
    // Wheel steps within a frame add up, 1 + 2 = 3, and do not carry over to the next.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 3}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    // GetKeyDown marks only the frame of the press, while GetKey holds until the release is fed.
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    Input::Feed().KeyUp(KeyCode::G);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
}

TEST_F(InputFixture, HorizontalAxisRawAndSmoothed) {
    Input::Feed().KeyDown(KeyCode::RightArrow);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5);  // 3 a second for 0.1 s
    for (int i = 0; i < 5; ++i) Frame();
    // Six frames of 0.3 would come to 1.8; the value stops at exactly 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::Feed().KeyUp(KeyCode::RightArrow);
    Input::Feed().KeyDown(KeyCode::A);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    // Without the snap this frame would read 1 - 0.3 = 0.7, still pointing the old way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5);  // snapped through 0 first
    Input::Feed().KeyUp(KeyCode::A);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    // With no key held, one frame is enough to bring -0.3 back to 0.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5);
    // An axis name that is not known reads as 0 and raises no error.
    EXPECT_EQ(Input::GetAxis("Sideways"), 0);
}

namespace {
// Reads input where game code does: in Update.
struct Watcher : Component {
    // Each entry pairs an action with the number of the frame whose Update saw it, so one
    // comparison checks both order and timing.
    std::vector<std::string> seen;
    void Update() override {
        const auto frame = std::to_string(Time::frameCount());
        if (Input::GetKeyDown(KeyCode::K)) seen.push_back("K@" + frame);
        if (Input::GetMouseButtonDown(0)) seen.push_back("down@" + frame);
        if (Input::GetMouseButtonUp(0)) seen.push_back("up@" + frame);
    }
};
}  // namespace

TEST_F(InputFixture, ScriptsFeedActionsInTheFrameAfterTheirTime) {
    ScriptedInput script(world);
    // The events are listed out of time order, the tap before the earlier key; they are played by
    // their "at" all the same.
    script.Load(nlohmann::json::parse(R"({"events": [
        {"at": 0.25, "tap": [30, 40], "hold": 0.2},
        {"at": 0.05, "key": "k"}]})"));
    world.AddSystem(&script);
    auto* watcher = world.CreateObject("watcher").AddComponent<Watcher>();
    // Eight frames cover 0.8 s, enough for the last action, the release at 0.25 + 0.2 = 0.45 s.
    for (int i = 0; i < 8; ++i) Frame();
    // Frame n ends at n × 0.1 s: the key (0.05) is fed at the end of frame 1 and seen in frame 2,
    // the tap (0.25) in frame 4, its release (0.45) in frame 6.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"K@2", "down@4", "up@6"}));
    EXPECT_TRUE(script.finished());
    // The world belongs to the fixture and outlives this local script, so its pointer has to be
    // taken out before the script goes out of scope.
    world.RemoveSystem(&script);
}

namespace {
// A script of `count` copies of one event's text.
std::string Events(size_t count, const std::string& event) {
    std::string text = R"({"events": [)";
    // The separator goes before every event but the first, since JSON allows no trailing comma.
    for (size_t i = 0; i < count; ++i) text += (i ? ", " : "") + event;
    return text + "]}";
}
}  // namespace

TEST_F(InputFixture, BadScriptsNameTheEvent) {
    // One script object takes all the cases in turn, so a failed load must leave it able to load
    // again.
    ScriptedInput script;
    // Uses the most steps a single drag may have. A hundred of them reach the total of 100000
    // exactly, so the 101st, event 100, is the one refused.
    const std::string drag = R"({"at": 1, "drag": {"from": [1, 1], "to": [5, 5], "steps": 1000}})";
    // Pairs a script with text its error must contain. An event with a time but no action is
    // refused, and the first bad event is the one named, even if a later one is bad too. 1e39 fits
    // a double but not a float, so its range has to be checked before it is narrowed. The padding
    // alone fills the whole byte allowance, so the text around it takes the file over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"events": [{"tap": [1, 2]}]})", "event 0: needs \"at\""},
        {R"({"events": [{"at": 1, "key": "hyper"}]})", "unknown key"},
        {R"({"events": [{"at": 1, "tap": [1]}]})", "\"tap\": expected [x, y]"},
        {R"({"events": [{"at": 1}, {"at": 2, "jump": 1}]})", "event 0: expected one of"},
        {R"({"moves": []})", "expected {\"events\""},
        // Every number is range-checked as the script is read.
        {R"({"events": [{"at": 1, "tap": [1e39, 1]}]})", "event 0: \"tap\": expected a number from -100000 to 100000, got 1e+39"},
        {R"({"events": [{"at": 0, "key": "k"}, {"at": 1, "drag": {"from": [1, 1], "to": [5, 5], "steps": 2000000000}}]})",
         "event 1: \"steps\": expected a whole number from 1 to 1000, got 2000000000"},
        {R"({"events": [{"at": 1, "tap": [1, 1], "hold": "long"}]})", "event 0: \"hold\": expected a number from 0 to 86400, got \"long\""},
        {R"({"events": [{"at": -1, "tap": [1, 1]}]})", "event 0: \"at\": expected a number from 0 to 86400, got -1"},
        {R"({"events": [{"at": 1e300, "tap": [1, 1]}]})", "event 0: \"at\": expected a number from 0"},
        {R"({"events": [{"at": 1, "drag": {"from": [1, 1], "to": [5, 5], "seconds": -2}}]})", "event 0: \"seconds\": expected"},
        {R"({"events": [{"at": 1, "wheel": "up"}]})", "event 0: \"wheel\": expected a number from -1000 to 1000"},
        {R"({"events": [{"at": 1, "down": [1, null]}]})", "event 0: \"down\": expected a number"},
        // A script's size is bounded as it is read: nesting, bytes, events, drag steps in all.
        {R"({"events": [{"at": 1, "tap": )" + std::string(200000, '[') + std::string(200000, ']') + "}]}",
         "demo.json: events[0].tap[0][0][0][0][0][0][0]...: lists and objects nested more than 64 deep"},
        {R"({"events": [], "padding": ")" + std::string(ScriptedInput::kMaxFileBytes, ' ') + "\"}",
         "demo.json: the input script is larger than 1048576 bytes"},
        {Events(10001, R"({"at": 1, "key": "k"})"), "demo.json: \"events\": 10001 events, more than the 10000"},
        {Events(101, drag), "demo.json: event 100: \"steps\": the script's drags come to more than 100000 steps in all"},
        {R"({"events": [{"at": 1, "key": ")" + std::string(100000, 'k') + "\"}]}",
         "event 0: \"key\": unknown key \"" + std::string(59, 'k') + "..."},
    };
    TempFolder folder;
    const std::string file = folder.File("demo.json");
    for (const auto& [text, mentions] : cases) {
        // The cases go through a real file because LoadFile is what puts the file name in the
        // message and applies the byte limit.
        WriteText(file, text);
        try {
            script.LoadFile(file);
            // Cut to 200 characters, as some of these scripts are hundreds of thousands of bytes
            // long.
            ADD_FAILURE() << text.substr(0, 200);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("demo.json"), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), 400u) << "quotes a short excerpt at most";
        }
    }
}
