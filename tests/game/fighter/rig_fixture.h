#pragma once
// The keyboard rig driven by scripted keys on simulated time: either the game's own sandbox
// scene from its data files, or a bare rig of loose bodies (no gravity, no joints, no ground) on
// which every leg push shows as a step in the leg's velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/core/game_fixture.h"
#include "game/core/layer_setup.h"
#include "game/fighter/fighter_fixture.h"
#include "game/fighter/movement.h"

namespace rig_test {

using engine::KeyCode;
using game::Movement;

// Legs of 1 kg that nothing but the pushes moves; the body list has a gap to skip. And a rig with
// none of its references filled in.
inline const char* kBareRig = R"({"templates": {
  "BareRig": {"name": "BareRig",
    "components": [
      {"type": "Movement", "leftLeg": "LegL", "rightLeg": "LegR", "legWait": 0.5, "body": ["LegL", null, "LegR"]}],
    "children": [
      {"name": "LegL", "position": [-1, 0, 0],
       "components": [{"type": "Rigidbody2D", "mass": 1, "gravityScale": 0, "linearDrag": 0, "angularDrag": 0}]},
      {"name": "LegR", "position": [1, 0, 0],
       "components": [{"type": "Rigidbody2D", "mass": 1, "gravityScale": 0, "linearDrag": 0, "angularDrag": 0}]}]},
  "EmptyRig": {"name": "EmptyRig", "components": [{"type": "Movement"}]}}})";

class RigTest : public testing_support::GameStateTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Input::Reset();
        testing_support::UseGameData(world());
        world().templates().LoadText(kBareRig, "bare_rig.json", world().layers());
        world().AddSystem(&keys);
    }
    void TearDown() override {
        world().RemoveSystem(&keys);
        engine::Input::Reset();
    }

    // The game's sandbox scene; returns its rig.
    Movement& OpenScene() {
        world().Instantiate("RigScene", engine::Vec3{});
        Movement* rig = world().FindObjectOfType<Movement>();
        EXPECT_TRUE(rig);
        Run(0.5f);  // standing still on the ground
        return *rig;
    }
    Movement& Bare(float legWait = 0.5f) {
        Movement& rig = *world().Instantiate("BareRig", engine::Vec3{}).GetComponent<Movement>();
        rig.legWait = legWait;
        world().clock().fixedDeltaTime = kFrame;  // one physics step a frame: a push shows the next frame
        world().Frame(kFrame);
        return rig;
    }

    // Key down now, up `hold` seconds later; the rig sees it from the next frame on.
    void Press(KeyCode key, double hold = 0.05) { keys.Key(now(), key, hold); }
    void Run(float seconds, float dt = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) world().Frame(dt);
    }
    // Frames until the condition holds; false when it never does within `limit` seconds.
    template <class Fn>
    bool RunUntil(Fn done, float limit = 3) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            world().Frame(kFrame);
        }
        return done();
    }
    double now() { return world().clock().unscaledTime; }

    static int WeldsOf(const engine::Ref<engine::GameObject>& item) {
        return item ? static_cast<int>(item->GetComponents<engine::FixedJoint2D>().size()) : 0;
    }
    static float Target(const engine::Ref<engine::Rigidbody2D>& part) { return game::CharacterController::Target(part); }
    static float HipsX(const Movement& rig) { return (rig.leftLegRB->position().x + rig.rightLegRB->position().x) / 2; }
    size_t Routines(const Movement& rig) { return world().scheduler().RoutineCount(&rig); }

    engine::ScriptedInput keys;
};

}  // namespace rig_test
