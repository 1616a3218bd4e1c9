#pragma once
// The weapons field with the game's tables, plus loose targets for blasts: a body with one round collider on a named
// layer, floating (no gravity), optionally a body part that records its hits.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/data_tables.h"
#include "game/weapons/firearm_fixture.h"

namespace explosives_test {

using weapons_test::PartReceiver;

class ExplosiveTest : public weapons_test::WeaponsTest {
protected:
    // The game's tables too: the worn suits and vests come from the armour table.
    void SetUp() override {
        WeaponsTest::SetUp();
        UseGameTables();
    }

    struct Target {
        engine::GameObject* object = nullptr;
        engine::Rigidbody2D* body = nullptr;
        PartReceiver* part = nullptr;
    };
    // Far above the ground, so nothing but the blast moves it.
    Target MakeTarget(engine::Vec2 at, const std::string& layer = "PlayerR", bool isPart = true, bool withBody = true) {
        engine::GameObject& o = world().CreateObject("target");
        o.SetActive(false);
        o.transform().SetPosition(engine::Vec3{at, 0});
        o.SetLayer(world().layers().Require(layer));
        Target t{&o};
        if (withBody) {
            t.body = o.AddComponent<engine::Rigidbody2D>();
            t.body->gravityScale = 0;
        }
        o.AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
        if (isPart) t.part = o.AddComponent<PartReceiver>();
        o.SetActive(true);
        return t;
    }
    engine::LayerMask Mask(const std::string& layer) { return engine::LayerMask::Of(world().layers().Require(layer)); }
    // Live objects of a name (effects take their template's name).
    int Count(const std::string& name) {
        int n = 0;
        for (const auto& o : world().objects())
            if (o->name() == name && !o->destroyMarked()) ++n;
        return n;
    }
    // An item from its real template, at a point far above the ground and floating; a still one
    // is out of the simulation, so only the contacts a test hands it count.
    engine::GameObject& Item(const std::string& templateName, engine::Vec2 at, bool still = false) {
        engine::GameObject& o = world().Instantiate(templateName, engine::Vec3{at, 0});
        if (auto* rb = o.GetComponent<engine::Rigidbody2D>()) {
            rb->SetGravityScale(0);
            if (still) rb->SetSimulated(false);
        }
        return o;
    }
    static bool Gone(const engine::Ref<engine::GameObject>& o) { return !o || o->destroyMarked(); }
    // One physics step, so forces added before it show in the velocities.
    void Step() { world().Frame(world().clock().fixedDeltaTime); }
};

}  // namespace explosives_test
