#pragma once
// The fighters' battle field with the game's tables loaded, for the melee, shield, armour and
// freezing tests: stand-in receivers that record what blades do to them, and the weapons,
// shields and armour built from the game's own templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"
#include "game/core/data_tables.h"
#include "game/fighter/fighter_fixture.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace melee_test {

using game::CharacterController;

// Records the stabs and bonuses a body part would take.
struct StabTarget : engine::Component, game::IBodyPartDamage {
    std::vector<std::pair<int, int>> stabs;  // damage, force
    std::vector<int> plain, armour, shield;
    void TakeDamage(int damage, int) override { plain.push_back(damage); }
    void TakeDamage_Stab(int damage, int force) override { stabs.emplace_back(damage, force); }
    void TakeDamage_Armor(int amount) override { armour.push_back(amount); }
    void TakeDamage_Shield(int amount) override { shield.push_back(amount); }
};

template <class Interface>
struct Plain : engine::Component, Interface {
    std::vector<int> hits;
    bool left = false;
    void TakeDamage(int amount) override { hits.push_back(amount); }
    bool IsLeftSide() const override { return left; }
};
using MachineTarget = Plain<game::IMachineDamage>;
using PetTarget = Plain<game::IPetDamage>;
using PetZoneTarget = Plain<game::IPetPartDamage>;
using TowerTarget = Plain<game::ITowerDamage>;

class MeleeTest : public fighter_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        UseGameTables();
    }
    void Fresh() {
        TearDown();
        NewWorld();
        SetUp();
    }

    engine::GameObject& Item(const std::string& name, engine::Vec2 at = {0, 40}) {
        return world().Instantiate(name, engine::Vec3{at, 0});
    }
    // The object as a fighter of `left` would hold it.
    void Hold(engine::GameObject& o, bool left = true) { o.SetLayer(game::HeldWeaponLayer::Index(world().layers(), left)); }
    // A thing to touch, with a collider to hand to trigger steps.
    engine::GameObject& Target(const std::string& name = "target", engine::Vec2 at = {0, 60}) {
        engine::GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(engine::Vec3{at, 0});
        o.AddComponent<engine::BoxCollider2D>();
        return o;
    }
    static engine::Collider2D& ColliderOf(engine::GameObject& o) { return *o.GetComponent<engine::Collider2D>(); }
    static engine::Collision2D Touching(engine::GameObject& other) {
        engine::Collision2D c;
        c.gameObject = &other;
        c.transform = &other.transform();
        return c;
    }
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (const auto& o : const_cast<MeleeTest*>(this)->world().objects())
            if (o->name() == name && !o->destroyMarked()) ++n;
        return n;
    }
    // A standing fighter of a side and skin, settled for a moment.
    CharacterController& Fighter(bool left = true, int skin = 0, float x = 0) {
        CharacterController& c = Place(skin, left, x == 0 ? (left ? -10.0f : 10.0f) : x);
        Run(0.1f);
        return c;
    }

};

}  // namespace melee_test
