#pragma once
// Small steps the melee, shield, armour, vest and head-item pick-ups share.
#include <string>

namespace engine {
class GameObject;
class Rigidbody2D;
struct TemplateRef;
}  // namespace engine

namespace game {

struct Armor;
class CharacterController;

namespace pickup {

// The armour-table piece of `field`; null when the table or the field is missing.
const engine::TemplateRef* Piece(const Armor* table, const std::string& field);
// Puts the object and everything below it on the side's held-weapon layer and returns its index
// (-1 when the game's layers lack it, and nothing is moved).
int PutOnHeldLayer(engine::GameObject& o, bool left);
// The pick-up sound.
void PlayItemSound();
// The item's own rigid body, if any.
engine::Rigidbody2D* BodyOf(engine::GameObject& item);

}  // namespace pickup
}  // namespace game
