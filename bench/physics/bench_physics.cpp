// Ragdolls pushed into each other on a ground, stepped through the engine's components and,
// in the same run, the same bodies with bare Box2D calls. One line per number of ragdolls a
// side: the CPU cost of a physics step each way and their ratio. Each figure is the best of a
// few runs, so a busy machine disturbs it less.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/cpu_clock.h"
#include "bench/physics/ragdoll_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr int kSteps = 300;
// Runs per size: more for the small worlds, whose steps a busy machine disturbs the most.
int RunsFor(int perSide) { return perSide <= 15 ? 11 : 5; }
constexpr float kStep = 0.02f;
constexpr float kPush = 700;      // newtons on each middle torso segment, toward the other side
constexpr float kSpacing = 0.7f;  // between ragdolls of a side
constexpr float kGroundWidth = 400;
constexpr int kLeftLayer = 8, kRightLayer = 9, kGroundLayer = 3;

float StartX(int side, int i) { return side * (2.0f + kSpacing * static_cast<float>(i)); }

// Pushes its body toward the middle every physics step.
class Push : public engine::Component {
public:
    engine::Rigidbody2D* rb = nullptr;
    float force = 0;
    void FixedUpdate() override { rb->AddForce({force, 0}); }
};

double EngineMsPerStep(int perSide) {
    engine::World world;
    auto& layers = world.layers();
    layers.SetName(kLeftLayer, "Left");
    layers.SetName(kRightLayer, "Right");
    layers.SetName(kGroundLayer, "Ground");
    layers.SetCollides(kLeftLayer, kLeftLayer, false);
    layers.SetCollides(kRightLayer, kRightLayer, false);
    engine::PhysicsSystem2D::Of(world);
    ragdoll_scene::BuildGround(world, kGroundWidth, kGroundLayer);
    for (int side : {-1, 1})
        for (int i = 0; i < perSide; ++i) {
            auto doll = ragdoll_scene::BuildRagdoll(world, {StartX(side, i), 0}, side < 0 ? kLeftLayer : kRightLayer,
                                                    side < 0 ? 1.0f : -1.0f);
            auto* push = doll.root->AddComponent<Push>();
            push->rb = doll.part("Belly");
            push->force = -side * kPush;
        }
    world.Frame(kStep);  // builds everything
    const double start = bench::ThreadSeconds();
    for (int s = 0; s < kSteps; ++s) world.Frame(kStep);
    return (bench::ThreadSeconds() - start) * 1000 / kSteps;
}

double Box2DMsPerStep(int perSide) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef anchorDef;
    world.CreateBody(&anchorDef);  // the engine keeps one fixed body for joints to the world
    constexpr uint16 kGround = 1, kLeft = 2, kRight = 4;
    std::vector<ragdoll_scene::BareRagdoll> dolls;
    std::vector<float> pushes;
    for (int side : {-1, 1})
        for (int i = 0; i < perSide; ++i) {
            dolls.push_back(ragdoll_scene::BuildBareBodies(world, {StartX(side, i), 0}, side < 0 ? kLeft : kRight,
                                                           side < 0 ? kGround | kRight : kGround | kLeft,
                                                           side < 0 ? 1.0f : -1.0f));
            pushes.push_back(-side * kPush);
        }
    b2BodyDef gd;
    gd.position.Set(0, -0.5f);
    b2Body* ground = world.CreateBody(&gd);
    b2Vec2 corners[4] = {{-kGroundWidth / 2, -0.5f}, {kGroundWidth / 2, -0.5f}, {kGroundWidth / 2, 0.5f},
                         {-kGroundWidth / 2, 0.5f}};
    b2PolygonShape gs;
    gs.Set(corners, 4);
    b2FixtureDef gf;
    gf.shape = &gs;
    gf.friction = 0.8f;
    gf.filter.categoryBits = kGround;
    ground->CreateFixture(&gf);
    for (auto& d : dolls) ragdoll_scene::BuildBareShapes(d);
    for (auto& d : dolls) ragdoll_scene::BuildBareJoints(world, d);

    auto push = [&] {
        for (size_t d = 0; d < dolls.size(); ++d) dolls[d].bodies[2]->ApplyForceToCenter(b2Vec2(pushes[d], 0), true);
    };
    push();  // the engine's first step pushes before any part has been turned
    world.Step(kStep, 8, 3);
    const double start = bench::ThreadSeconds();
    for (int s = 0; s < kSteps; ++s) {
        push();
        for (auto& d : dolls) ragdoll_scene::BalanceBare(d, kStep);
        world.Step(kStep, 8, 3);
        for (auto& d : dolls) ragdoll_scene::EndBalanceBare(d);
    }
    return (bench::ThreadSeconds() - start) * 1000 / kSteps;
}

}  // namespace

// Arguments, if any, are the numbers of ragdolls a side to run instead of 5, 15 and 50.
int main(int argc, char** argv) {
    engine::SetMinLogLevel(engine::LogLevel::Warning);
    std::vector<int> sizes{5, 15, 50};
    if (argc > 1) sizes.clear();
    for (int i = 1; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
    for (int n : sizes) {
        double engineMs = 1e30, box2dMs = 1e30;
        for (int run = 0; run < RunsFor(n); ++run) {  // interleaved, so both see the same machine
            box2dMs = std::min(box2dMs, Box2DMsPerStep(n));
            engineMs = std::min(engineMs, EngineMsPerStep(n));
        }
        std::printf("per_side=%d engine_ms_per_step=%.4f box2d_ms_per_step=%.4f ratio=%.3f\n", n, engineMs, box2dMs,
                    engineMs / box2dMs);
        std::fflush(stdout);
    }
    return 0;
}
