// The armed free-play battle, 15 a side, stepped headless with all of the game's logic from the
// battle button to the win, nothing drawn. One line: the CPU cost of a physics step of
// the whole game; the part of it the physics system spends on the same bodies (Box2D's step
// and keeping bodies and transforms in agreement, the contact steps it dispatches left out:
// those are game logic); the share the rest adds (logic_share = battle / physics − 1); and how
// much faster than real time the whole match ran on one core. Each figure is the best of a few runs of the same battle.
#include <algorithm>
#include <cstdio>

#include "bench/battle/armed_battle.h"
#include "bench/cpu_clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr int kRuns = 3;
constexpr int kPerSide = 15;
constexpr double kMatchLimit = 120;  // simulated seconds

struct Run {
    double battleMs = 0, physicsMs = 0, realtime = 0, matchSeconds = 0;
};

Run Measure() {
    bench::ArmedBattle battle(kPerSide);
    battle.RunUntil(battle.battleAt());
    engine::PhysicsSystem2D& physics = engine::PhysicsSystem2D::Of(battle.world());
    const int steps0 = physics.stepCount();
    auto own = [&] { return physics.stepTimes().whole - physics.stepTimes().contacts; };
    const double physics0 = own();
    physics.timeSteps = true;
    const double start = bench::ThreadSeconds();
    Run r;
    r.matchSeconds = battle.RunMatch(kMatchLimit);
    const double spent = bench::ThreadSeconds() - start;
    const int steps = std::max(1, physics.stepCount() - steps0);
    r.battleMs = spent * 1000 / steps;
    r.physicsMs = (own() - physics0) * 1000 / steps;
    r.realtime = r.matchSeconds / spent;
    return r;
}

}  // namespace

int main() {
    engine::SetMinLogLevel(engine::LogLevel::Error);
    Run best;  // the quickest run, all its figures together
    best.battleMs = 1e30;
    for (int i = 0; i < kRuns; ++i)
        if (const Run r = Measure(); r.battleMs < best.battleMs) best = r;
    std::printf("battle_ms_per_step=%.4f physics_ms_per_step=%.4f logic_share=%.3f realtime=%.1f match_seconds=%.1f "
                "per_side=%d\n",
                best.battleMs, best.physicsMs, best.battleMs / best.physicsMs - 1, best.realtime, best.matchSeconds,
                kPerSide);
    return 0;
}
