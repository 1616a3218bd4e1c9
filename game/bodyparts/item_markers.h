#pragma once
// Empty markers by which a body part recognises the free item it bumps into. Each item kind's
// descriptor component implements its marker; a body part needs the marker and the side's item
// tag together before it hands the item to its fighter.
namespace game {

class IItemMarker {
public:
    virtual ~IItemMarker() = default;
};

class IRangedItem : public virtual IItemMarker {};    // RangedManager: guns, bows, thrown weapons
class IStabbingItem : public virtual IItemMarker {};  // StabbingManager: melee weapons
class IArmorItem : public virtual IItemMarker {};     // ArmorManager: armour, also the broom
class IShieldItem : public virtual IItemMarker {};    // ShieldManager: shields
class IHeadItemPickup : public virtual IItemMarker {};      // HeadItemPickup: head-worn beam items
class IBombItem : public virtual IItemMarker {};      // BombManager: bombs
using IBlastItem = IHeadItemPickup;                          // the head-item marker's other name

}  // namespace game
