#pragma once
// The weapons field plus war machines from their real templates, stand-in enemies (an object
// bearing a side's fighter tag whose second child is its aim point) and counted shots in place
// of a machine's own projectiles.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/machine_manager.h"
#include "game/weapons/firearm_fixture.h"

namespace machines_test {

using game::MachineManager;
using weapons_test::TestShot;

class MachineTest : public weapons_test::WeaponsTest {
protected:
    // A machine of its real template standing on the ground at x, registered on its side.
    MachineManager& Machine(const std::string& templateName, float x, bool registered = true) {
        engine::GameObject& o = world().Instantiate(templateName, engine::Vec3{x, 3, 0});
        auto* m = o.GetComponent<MachineManager>();
        if (registered) {
            if (m->isLeft) board->AddUnit_Left(&o, 1);
            else board->AddUnit_Right(&o, 1);
        }
        return *m;
    }
    // Its projectiles become counted shots that fly on their launch velocity.
    void CountShots(MachineManager& m) {
        for (auto* t : {&m.bullet_L, &m.bullet_R}) {
            const bool left = t == &m.bullet_L;
            t->name = left ? "TestShot_L" : "TestShot_R";
            t->target = world().templates().Find(t->name);
        }
    }
    // An enemy of the left side: tagged FighterR, its aim point (second child) at `aim`, with a
    // floating body on the right players' layer so the ballista finds a part to aim at.
    engine::GameObject& Enemy(engine::Vec2 aim, const std::string& tag = "FighterR") {
        engine::GameObject& o = world().CreateObject("enemy");
        o.SetTag(tag);
        o.transform().SetPosition(engine::Vec3{aim, 0});
        world().CreateObject("first", &o.transform());
        engine::GameObject& point = world().CreateObject("aim", &o.transform());
        point.transform().SetPosition(engine::Vec3{aim, 0});
        o.SetLayer(world().layers().Require(tag == "FighterR" ? "PlayerR" : "PlayerL"));
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->gravityScale = 0;
        rb->bodyType = engine::RigidbodyType2D::Kinematic;
        o.AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        return o;
    }
    // The machine's aim-point height, so an enemy stands level with it.
    static float AimY(const MachineManager& m) { return m.transform().GetChild(1)->position().y; }
    static bool Gone(const engine::GameObject* o) { return !o || o->destroyMarked(); }
    void StartBattle() {
        gm->isBattle = true;
        gm->m_StartAction_L.Raise();
        gm->m_StartAction_R.Raise();
    }
};

}  // namespace machines_test
