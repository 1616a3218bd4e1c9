#pragma once
// The teleporter: a short-lived portal. It comes to rest on the ground, shows its exit at the
// mirrored place on the other half of the field (x negated), and while the battle runs it takes
// every fighter whose teleport point (TeleportPoint) enters it: the point, with the fighter's body
// under it, shrinks to nothing, vanishes, moves to the exit and grows back there, and the body
// goes back to the fighter. Each fighter makes the trip once in its life. Six seconds after it
// was made the teleporter goes, whatever happened meanwhile.
//
// Each trip keeps its own state, so a second capture never takes over the first; a trip under
// way when the six seconds run out is finished at once (full size, shown, body handed back);
// a live collider is never scaled to exactly zero (the point is hidden first).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ClipPlayer;
class Rigidbody2D;
}  // namespace engine

namespace game {

class TeleportPoint;

class Teleport : public engine::Component {
public:
    // Template values.
    engine::Ref<engine::GameObject> teleportExit;  // the exit, hidden until placed
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::ClipPlayer> anim;
    std::string clip = "spin";

    static constexpr float kAnimSpeed = 0.7f;
    static constexpr float kLifetime = 6;
    static constexpr float kScaleRate = 100;  // scale units per second of frame time

    struct Trip {
        engine::Ref<engine::GameObject> point;
        bool regrowing = false;
        bool done = false;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void PlaceExit();
    const std::vector<Trip>& trips() const { return trips_; }
    // The tag of what the teleporter comes to rest on.
    static const std::string& SettleTag();

private:
    void Capture(TeleportPoint& point);
    void Step(Trip& trip);
    void Finish(Trip& trip);
    bool InTrip(const engine::GameObject& point) const;
    std::vector<Trip> trips_;
};

}  // namespace game
