#pragma once
// The ballista's bolt. The machine sets `player` (the launch point) and `target` right after
// making it; from then on the bolt places itself every frame on an arc from the launcher's live
// position to the target's: x heads for the target's x at `speed`, y follows the straight line
// between them lifted by a parabola that reaches `launchHeight` half-way, and the bolt turns
// along its step. It sticks in the first body part, machine, pet or pet part it touches (of
// either side), riding with it as its child with a trigger box, and deals no damage itself.
// A flying bolt whose target is gone removes itself; one whose launcher is gone flies on from
// where the launcher last stood.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class ArrowBallista : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> target;
    float speed = 10;
    float launchHeight = 2;
    engine::Vec3 movePosition{};

    static constexpr int kHeightMin = 2, kHeightMax = 25;  // upper bound excluded

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool isRun() const { return isRun_; }
    // The rotation about the depth axis that points along (dx, dy), in degrees.
    static engine::Vec3 LookAtTarget(engine::Vec2 direction);
    // The arc's point at x = nextX from `from` to `to`, lifted by `height` half-way.
    static engine::Vec2 ArcPoint(engine::Vec2 from, engine::Vec2 to, float nextX, float height);
    // Moves the bolt one frame of `dt` seconds along its arc.
    void Step(float dt);

private:
    void StickInto(engine::GameObject& into);
    bool isRun_ = false;
    bool sawPlayer_ = false;
    engine::Vec2 lastPlayer_{};
};

}  // namespace game
