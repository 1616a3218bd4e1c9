#pragma once
// The fixed joints by which an item is held in the lower arms, for the fighter's grips and the
// keyboard rig's. An item counts as held while one of its enabled joints reaches either arm.
namespace engine {
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game::hands {

// A weld from the item to the arm, holding the placement the two have when it is first built
// (an inactive item is welded when it next wakes).
engine::FixedJoint2D* Weld(engine::GameObject& item, engine::Rigidbody2D& arm);
bool Holds(const engine::GameObject& item, const engine::Rigidbody2D* left, const engine::Rigidbody2D* right);
// Lets go at once and removes every weld of the item to either arm; returns how many held it.
// Joints to anything else stay.
int Release(engine::GameObject& item, const engine::Rigidbody2D* left, const engine::Rigidbody2D* right);

}  // namespace game::hands
