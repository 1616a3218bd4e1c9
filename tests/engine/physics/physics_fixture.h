/*
 * Gives each physics test its own world with a physics system, helpers that add bodies and
 * colliders to it, and a component that records contacts. Tests create objects, adjust their
 * fields and then call Steps, which drives the world one fixed frame at a time. ContactLog is
 * attached to an object to count what the engine reports during those frames.
 */
#pragma once
// A world with physics and a few ways to put boxes and circles into it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;

constexpr float kStep = 0.02f;  // one frame, one physics step

class PhysicsTest : public ::testing::Test {
protected:
    engine::World world;
    // Must stay below world: members are initialised in declaration order, and Of needs a world
    // that is already constructed.
    engine::PhysicsSystem2D& physics = engine::PhysicsSystem2D::Of(world);

    // Runs whole physics steps.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    GameObject& Box(const std::string& name, Vec2 at, Vec2 size, engine::RigidbodyType2D type,
                    engine::Transform* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent);
        o.transform().SetPosition(at);
        auto* rb = o.AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        o.AddComponent<engine::BoxCollider2D>()->size = size;
        return o;
    }
    // Adds a collider but no Rigidbody2D, unlike Box with a Static type, so
    // GetComponent<Rigidbody2D> has no body to find here.
    GameObject& StaticBox(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>()->size = size;
        return o;
    }
    // Centred at y = -0.5 and 1 high, so its top surface is at y = 0; it spans x from -50 to 50.
    GameObject& Ground() { return StaticBox("Ground", {0, -0.5f}, {100, 1}); }
};

}  // namespace physics_test

namespace physics_test {

// Counts the contact steps it receives and can act inside them.
class ContactLog : public engine::Component {
public:
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Written on enter and stay but not on exit, so after an exit it still holds the earlier
    // contact.
    engine::Collision2D last;
    engine::Collider2D* lastTrigger = nullptr;
    std::function<void(ContactLog&)> onEnter;
    // Points to a counter the test owns, which must outlive this component.
    int* stayTally = nullptr;  // survives the component

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++enter;
        last = c;
        // Runs after the count and last are updated, so the callback can read them. Trigger enters
        // call the same callback.
        if (onEnter) onEnter(*this);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        ++stay;
        last = c;
        if (stayTally) ++*stayTally;
    }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++triggerEnter;
        lastTrigger = &other;
        if (onEnter) onEnter(*this);
    }
    void OnTriggerStay2D(engine::Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++triggerExit; }
    int enters() const { return enter + triggerEnter; }
    int stays() const { return stay + triggerStay; }
    int exits() const { return exit + triggerExit; }
};

}  // namespace physics_test
