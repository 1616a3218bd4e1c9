#pragma once
// Small steps the melee, shield, armour, vest and head-item pick-ups share.
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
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

// A worn piece's place: the part's position plus the offset turned with the part, so a piece
// put on a swinging limb sits where it sits on a standing one.
engine::Vec3 OnPart(const engine::Transform& part, engine::Vec2 offset);

// Where a blade or a shield goes on a lower arm: `drop` down the arm from its centre, pointing
// down the arm (turned (0, 0, -90) from the arm facing right, (180, 0, 90) facing left).
struct ArmPlace {
    engine::Vec3 position;
    engine::Vec3 euler;
};
ArmPlace AlongArm(const engine::Transform& arm, float drop, bool faceRight);

}  // namespace pickup
}  // namespace game
