#pragma once
// Ridden mounts of the two sides pass each other side by side. Head on, two mounts' bodies hold
// their riders a body's length apart, farther than a rider reaches; so a mount with a rider
// seated on it does not collide with a ridden mount of the other side, nor with that mount's
// riders, and it lets its own riders through that mount's body. Riders still collide with
// riders, and with everything else. A mount that nobody sits on any more is an obstacle again.
namespace game {

class CharacterController;
class PetManager;

// The mount and its seated riders pass every ridden mount of the other side, and theirs.
void PassRiddenMounts(PetManager& mount);
// The mount has let `rider` go (null when the rider is gone): the rider collides with the other
// side's mounts again, and so does the mount once no rider sits on it.
void StopPassing(PetManager& mount, CharacterController* rider);

}  // namespace game
