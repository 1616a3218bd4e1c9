#pragma once
// The one-operation damage receivers of war machines, pets and towers, which a bare-handed
// fighter hurts by touch. Each also tells its side, so a fighter never hurts its own side's
// machines or its own mount.
namespace game {

class ISideDamage {
public:
    virtual ~ISideDamage() = default;
    virtual void TakeDamage(int amount) = 0;
    // True for the left (blue) side.
    virtual bool IsLeftSide() const = 0;
};

class IMachineDamage : public virtual ISideDamage {};  // MachineManager
class IPetBodyDamage : public virtual ISideDamage {};  // EagleHitBox, PetHitBox: a pet's hit boxes
class IPetDamage : public virtual ISideDamage {};      // PetManager: pets, mounts and vehicles
class ITowerDamage : public virtual ISideDamage {};    // TowerManager
using IPetPartDamage = IPetBodyDamage;                 // the pet hit boxes' other name

}  // namespace game
