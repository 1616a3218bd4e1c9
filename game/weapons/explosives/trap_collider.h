#pragma once
// The jaw trap. The first body part of either side that touches it takes its damage, and the
// trap snaps shut on it: the jaws' animation runs, the trap rides on the part from then on (no
// collider, kinematic, no gravity), and the snap sounds. It acts once and never removes itself;
// it goes with the part it holds.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class ClipPlayer;
}  // namespace engine

namespace game {

class TrapCollider : public engine::Component {
public:
    // Template values.
    int damage = 10;
    int force = 0;
    engine::Ref<engine::ClipPlayer> anim;
    engine::Ref<engine::AudioSource> audio;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The snap, when sound is on: a player who turned sound off hears no trap either.
    void AudioOn();
    bool clamped() const { return clamped_; }

private:
    bool clamped_ = false;
};

}  // namespace game
