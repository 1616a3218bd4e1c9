#pragma once
// The battle field of the fighter tests, plus what the ranged-weapon tests need: a held test gun
// on a side's weapon layer whose shots are counted, stand-in damage receivers, and contacts
// handed straight to a component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/fighter_fixture.h"
#include "game/weapons/firearms/gun2d.h"
#include "game/weapons/firearms/ranged_manager.h"

namespace weapons_test {

// A counted shot: it stays where it was made and flies on its launch velocity.
struct TestShot : engine::Component {
    static inline int made = 0;
    void Awake() override { ++made; }
};

// Records the damage it is given.
template <class Interface>
struct FakeReceiver : engine::Component, Interface {
    std::vector<int> hits;
    bool left = false;
    void TakeDamage(int amount) override { hits.push_back(amount); }
    bool IsLeftSide() const override { return left; }
};
using TowerReceiver = FakeReceiver<game::ITowerDamage>;
using MachineReceiver = FakeReceiver<game::IMachineDamage>;
using PetReceiver = FakeReceiver<game::IPetDamage>;
using PetZoneReceiver = FakeReceiver<game::IPetPartDamage>;

struct PartReceiver : engine::Component, game::IBodyPartDamage {
    struct Hit {
        int damage, force;
    };
    std::vector<Hit> hits;
    void TakeDamage(int damage, int force) override { hits.push_back({damage, force}); }
    void TakeDamage_Stab(int, int) override {}
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
};

inline const char* kTestTemplates = R"({"templates": {
  "TestShot_L": {"name": "TestShot_L", "layer": "ShotL",
                 "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "TestShot"}]},
  "TestShot_R": {"name": "TestShot_R", "layer": "ShotR",
                 "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "TestShot"}]},
  "TestLob_L": {"name": "TestLob_L", "layer": "ShotL", "rotation": 30,
                "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "TestShot"}]},
  "TestLob_R": {"name": "TestLob_R", "layer": "ShotR", "rotation": 30,
                "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "TestShot"}]},
  "TestGun": {"name": "TestGun", "layer": "WeaponL",
              "components": [{"type": "RangedManager", "itemTypeRanged": "Pistol", "lifetime": 1000},
                             {"type": "Gun2D", "bulletPrefab_L": "TestShot_L", "bulletPrefab_R": "TestShot_R",
                              "bulletSpawnPoint": "Muzzle", "bulletSpawnPoint1": "Muzzle1",
                              "bulletSpawnPoint2": "Muzzle2", "bulletSpawnPoint3": "Muzzle3",
                              "bulletSpawnPoint4": "Muzzle4", "bulletSpeed": 10, "time": 1, "RangGun": "."}],
              "children": [{"name": "Muzzle", "position": [1, 0, 0]}, {"name": "Muzzle1", "position": [1, 0.1, 0]},
                           {"name": "Muzzle2", "position": [1, 0.2, 0]}, {"name": "Muzzle3", "position": [1, 0.3, 0]},
                           {"name": "Muzzle4", "position": [1, 0.4, 0], "rotation": 90}]}
}})";

class WeaponsTest : public fighter_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        world().templates().LoadText(kTestTemplates, "weapons_test", world().layers());
        TestShot::made = 0;
    }

    struct Gun {
        engine::GameObject* object;
        game::Gun2D* gun;
        game::RangedManager* item;
    };
    // A held test gun of a kind on a side's weapon layer, far from everything.
    Gun MakeGun(game::RangedItemType kind, bool left = true, engine::Vec2 at = {0, 50}) {
        engine::GameObject& o = world().Instantiate("TestGun", engine::Vec3{at, 0});
        o.SetLayer(world().layers().NameToLayer(game::Gun2D::HeldLayerName(left)));
        Gun g{&o, o.GetComponent<game::Gun2D>(), o.GetComponent<game::RangedManager>()};
        g.item->itemTypeRanged = kind;
        return g;
    }
    std::vector<TestShot*> Shots() { return world().FindObjectsOfType<TestShot>(); }

    // Runs until `seconds` after now, in frames of kFrame, and returns the shots made meanwhile.
    int ShotsWithin(float seconds) {
        const int before = TestShot::made;
        Run(seconds);
        return TestShot::made - before;
    }

    static engine::Collision2D Touching(engine::GameObject& other) {
        engine::Collision2D c;
        c.gameObject = &other;
        c.transform = &other.transform();
        return c;
    }
};

}  // namespace weapons_test
