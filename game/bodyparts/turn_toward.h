#pragma once
// The per-frame turn that keeps a body at its target angle: each frame the body covers the
// share force × frame time (clamped to 0..1) of the shorter signed turn to its target.
// Body parts hold their pose with it; upright-keeping bodies hold a fixed angle.
namespace engine {
class Rigidbody2D;
}

namespace game {

// The shorter signed turn from `current` to `target`, in degrees: in (-180, 180], so a
// half turn counts as +180 and whole turns apart count as no turn.
float ShortestTurn(float current, float target);

// The angle to ask for this frame. `current` is not wrapped: the result stays near it.
float TurnStep(float current, float target, float force, float frameSeconds);

// One frame's turn of `body` toward `target`, requested as a rotation move for the next physics
// step (not a torque and not a direct write, so jointed parts follow without tearing).
void TurnToward(engine::Rigidbody2D& body, float target, float force, float frameSeconds);

}  // namespace game
