#pragma once
// What a touch offers a fighter: the free items of its side that a body part takes by touching
// them (ranged and melee weapons, armour, shield, head item, bomb), each kind while the fighter
// can still take one. A fighter's body parts offer what they touch; a ridden mount offers its
// seated riders what comes to rest on it.
namespace engine {
class GameObject;
}

namespace game {

class CharacterController;

// `tagged` is the touched collider's object (it carries the free-item tag), `item` the object
// the item's body belongs to. A dead fighter takes nothing.
void OfferTouchedItem(CharacterController& fighter, const engine::GameObject& tagged, engine::GameObject& item);

}  // namespace game
