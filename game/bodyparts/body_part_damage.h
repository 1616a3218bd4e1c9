#pragma once
// How every weapon hurts a fighter: look this interface up on the body part it touched and call
// one operation. The receiver checks nothing about the caller (side, battle, whether the fighter
// is already dead): whoever calls decides who may be hurt.
namespace game {

class IBodyPartDamage {
public:
    virtual ~IBodyPartDamage() = default;
    // A plain hit (shot, blast, blow): hit sound, hit effect, push of head and torso, wound.
    virtual void TakeDamage(int damage, int force) = 0;
    // A stab or cut: as TakeDamage without the hit effect (and silent on a skeleton).
    virtual void TakeDamage_Stab(int damage, int force) = 0;
    // Armour put on / shield taken up: adds the amount to the health of every part of the fighter.
    virtual void TakeDamage_Armor(int amount) = 0;
    virtual void TakeDamage_Shield(int amount) = 0;
};

}  // namespace game
