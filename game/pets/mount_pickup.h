#pragma once
// A ridden mount hands its seated riders the free items of their side that come to rest on it:
// a rifle dropped into the car or onto a horse's back reaches the rider, as if the rider had
// touched it. A seated rider does not walk to items, and what lands on its mount behind it never
// touches it otherwise.
//
// Use: MountPickup::On(mountRoot, pet) when a rider is seated; the root carries the mount's body.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
struct Collision2D;
}  // namespace engine

namespace game {

class PetManager;

class MountPickup : public engine::Component {
public:
    static MountPickup& On(engine::GameObject& mountRoot, PetManager& pet);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Offer(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { Offer(collision); }

private:
    void Offer(const engine::Collision2D& collision);

    engine::Ref<PetManager> pet_;
};

}  // namespace game
