#pragma once
// The one blast step every explosive shares: one circle query, then for each collider found, in
// query order and counted each time it is found, a continuous push of (its object's position -
// push origin) * push on its object's own body and, on a body part, one hit. The push is not
// normalised: it grows with the distance and is nothing at the origin itself.
//
// A collider whose object carries no body of its own is skipped and the blast goes on; nothing
// is ever aborted, so the caller's effect and removal always follow.
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace game {

struct Blast {
    engine::Vec2 centre;
    float radius = 0;
    engine::LayerMask mask = 0;
    float push = 0;    // factor of the push; 0 pushes nothing
    float damage = 0;  // damage of each hit on a body part; 0 hurts nothing
    float force = 0;   // the force handed on with each hit
};

// Pushes away from the blast's own centre. Returns how many colliders were handled.
int AreaBlast(const Blast& blast);
// Pushes away from `pushOrigin` instead (a mine that watches a point ahead of itself).
int AreaBlast(const Blast& blast, engine::Vec2 pushOrigin);

}  // namespace game
