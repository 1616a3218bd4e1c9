// The blades that hit by themselves: the cerberus's solid edges, the hand-held blade trigger and
// the spinning staff.
#include <gtest/gtest.h>

#include "game/weapons/melee/cerberus_col.h"
#include "game/weapons/melee/dual_sword.h"
#include "game/weapons/melee/staff_spin.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

class BladesTest : public MeleeTest {
protected:
    // Uses the layer's name as the object's name too, and keeps the collider that Target adds.
    engine::GameObject& OnLayer(const std::string& layer) {
        engine::GameObject& o = Target(layer);
        o.SetLayer(world().layers().NameToLayer(layer));
        return o;
    }
};

TEST_F(BladesTest, CerberusEdgesStabOnlyTheEnemySidesBodyParts) {
    engine::GameObject& cerberus = Item("cerberus_L");
    auto edges = cerberus.GetComponentsInChildren<game::CerberusEdge>();
    ASSERT_EQ(edges.size(), 3u);
    game::CerberusEdge& edge = *edges[0];
    EXPECT_TRUE(edge.isLeft);
    edge.Damage = 0;  // still a stab, with its push
    engine::GameObject& enemy = OnLayer("PlayerR");
    engine::GameObject& own = OnLayer("PlayerL");
    engine::GameObject& ground = OnLayer("Ground");
    // All three carry the same receiver, so only their layers can explain who is stabbed.
    for (engine::GameObject* o : {&enemy, &own, &ground}) o->AddComponent<StabTarget>();
    for (engine::GameObject* o : {&enemy, &own, &ground}) edge.OnCollisionEnter2D(Touching(*o));
    // Exactly one entry, damage 0 with force 1000: zero damage does not suppress the call, and the
    // push is passed on with it.
    EXPECT_EQ(enemy.GetComponent<StabTarget>()->stabs, (std::vector<std::pair<int, int>>{{0, 1000}}));
    EXPECT_TRUE(own.GetComponent<StabTarget>()->stabs.empty());
    EXPECT_TRUE(ground.GetComponent<StabTarget>()->stabs.empty());
}

TEST_F(BladesTest, AHandBladeHitsEveryReceiverButTowersAndOnlyFromAHeldLayer) {
    // All five receivers sit on one object, so a single touch offers the blade every kind at once
    // and only the tower may be passed over.
    engine::GameObject& blade = Item("stab_WoodenClub");
    game::DualSword& d = *blade.GetComponent<game::DualSword>();
    d.damage_Min = 20;
    d.damage_Max = 30;
    engine::GameObject& t = Target();
    auto* part = t.AddComponent<StabTarget>();
    auto* machine = t.AddComponent<MachineTarget>();
    auto* pet = t.AddComponent<PetTarget>();
    auto* zone = t.AddComponent<PetZoneTarget>();
    auto* tower = t.AddComponent<TowerTarget>();
    // The blade is still on the layer its template gave it, which is not a held one.
    d.OnTriggerEnter2D(ColliderOf(t));
    EXPECT_TRUE(part->stabs.empty());  // lying free: no harm
    // Each side's held layer gives one hit, hence the two entries expected from every receiver
    // below.
    for (bool left : {true, false}) {
        Hold(blade, left);
        d.OnTriggerEnter2D(ColliderOf(t));
    }
    ASSERT_EQ(part->stabs.size(), 2u);
    for (auto [damage, force] : part->stabs) {
        EXPECT_GE(damage, 20);
        EXPECT_LT(damage, 30);
        EXPECT_EQ(force, d.force);
    }
    for (const auto* hits : {&machine->hits, &pet->hits, &zone->hits}) EXPECT_EQ(hits->size(), 2u);
    // The blade keeps its latest draw, and that is the one the pet zone took, so the zone must be
    // served after the others that are hit.
    EXPECT_EQ(d.damage, zone->hits.back());
    EXPECT_TRUE(tower->hits.empty());
}

TEST_F(BladesTest, TheStaffSpinsFromEitherSidesBattleStartAtItsOwnRate) {
    // Each pass raises both sides' start events in the opposite order, so either one must be able
    // to start the spin.
    for (bool leftStart : {true, false}) {
        SCOPED_TRACE(leftStart ? "left start" : "right start");
        Fresh();
        engine::GameObject& staff = Item("stab_arbiter");
        game::StaffSpin& spin = *staff.GetComponent<game::StaffSpin>();
        // In degrees per second: a frame of 1/120 s turns the staff by 3 degrees, and 30 of them
        // by 90.
        spin.speed = 360;
        Run(0.5f);
        EXPECT_FLOAT_EQ(staff.transform().localEulerAngles().z, 0);
        (leftStart ? gm->m_StartAction_L : gm->m_StartAction_R).Raise();
        (leftStart ? gm->m_StartAction_R : gm->m_StartAction_L).Raise();  // both fired: the rate stays
        for (float dt : {1.0f / 30, 1.0f / 120}) {
            const float before = staff.transform().localEulerAngles().z;
            const double from = world().clock().time;
            for (int k = 0; k < 30; ++k) world().Frame(dt);
            const float turned = staff.transform().localEulerAngles().z - before;
            // The expected angle comes from the clock's elapsed time, with one frame's turn plus
            // 0.01 degrees allowed, so the rate must not depend on the frame length.
            EXPECT_NEAR(turned, 360 * (world().clock().time - from), 360 * dt + 0.01) << "frames of " << dt;
        }
        // Once started, the spin goes on even when the battle flag is cleared.
        gm->isBattle = false;
        const float before = staff.transform().localEulerAngles().z;
        Run(0.1f);
        EXPECT_GT(staff.transform().localEulerAngles().z, before);
    }
}

TEST_F(BladesTest, AStaffMadeDuringTheBattleSpinsAtOnceAndAGoneOneIsSkipped) {
    // Counts are taken relative to this, since the event may have other listeners; each staff must
    // add exactly one.
    const size_t listeners = gm->m_StartAction_L.size();
    engine::Ref<engine::GameObject> early = &Item("stab_arbiter");
    engine::GameObject& waiting = Item("stab_arbiter");
    ASSERT_EQ(gm->m_StartAction_L.size(), listeners + 2);
    world().Destroy(early.get());
    // Removal takes effect as frames run, so the listener count is read only after them.
    Run(0.05f);
    ASSERT_FALSE(early);
    EXPECT_EQ(gm->m_StartAction_L.size(), listeners + 1) << "the removed staff is no longer reached";
    // Set only after the waiting staff was made, so that one can start only through the event
    // raised next.
    gm->isBattle = true;
    gm->m_StartAction_L.Raise();  // reaches only the staff still there
    EXPECT_TRUE(waiting.GetComponent<game::StaffSpin>()->isRot);
    // No event is raised after this one is made, so it must read the battle flag itself.
    engine::GameObject& staff = Item("stab_arbiter");
    EXPECT_TRUE(staff.GetComponent<game::StaffSpin>()->isRot) << "made during the battle";
}

}  // namespace
}  // namespace melee_test
