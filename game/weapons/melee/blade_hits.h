#pragma once
// How a blade hurts what it passes through: every damage receiver found on the touched object
// itself (not its parents or children) is hit in a fixed order, each with a fresh draw from
// [min, max) (equal bounds give that bound). Body parts are stabbed with the blade's force;
// machines, pets, pet hit boxes and towers take the plain amount. The side of the touched
// object is not asked: which layers a held blade may meet decides that.
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class IBodyPartDamage;

enum class BladeReceiver { BodyPart, Machine, Pet, PetPart, Tower };

struct BladeDamage {
    int min = 0, max = 0, force = 0;
    int Draw() const;
};

// Hits each receiver on `target`; `last` keeps the latest draw. `withTowers` adds the tower
// receiver at the end. `after` runs after each hit with the receiver hit.
void HitReceivers(engine::GameObject& target, const BladeDamage& damage, int& last, bool withTowers,
                  const std::function<void(BladeReceiver)>& after = {});

// Stabs a body part, if the object carries one, with a fresh draw; true when it did.
bool StabBodyPart(engine::GameObject& target, const BladeDamage& damage, int& last);

// The tower receiver alone, if the object carries one; true when it did.
bool HitTower(engine::GameObject& target, const BladeDamage& damage, int& last);

}  // namespace game
