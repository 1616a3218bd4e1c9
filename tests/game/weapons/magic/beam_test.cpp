// The head beams: the beam's reach and where it stops, its side, the one hit per part that stays
// in it, and the damage trigger's receivers.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "game/weapons/magic/magic_fixture.h"
#include "game/weapons/magic/head_beam.h"
#include "game/weapons/magic/head_beam_damage.h"

namespace magic_test {
namespace {

using game::HeadBeam;

class BeamTest : public MagicTest {
protected:
    // A head of `kind` worn by a fighter of `left` standing at x.
    HeadBeam& Wear(const std::string& pickUp, bool left, float x) {
        CharacterController& c = Fighter(left, 0, x);
        engine::GameObject& item = Item(pickUp + (left ? "_L" : "_R"), At(c.Head) + engine::Vec2{0, 2});
        EXPECT_TRUE(c.Pick_HeadItem(&item));
        wearer = &c;
        return *c.Head->gameObject().GetComponentInChildren<HeadBeam>();
    }
    CharacterController* wearer = nullptr;
};

TEST_F(BeamTest, TheBeamReachesTheFirstEnemyAndNoFurther) {
    HeadBeam& beam = Wear("tvBlast", true, -10);
    CharacterController& near = Fighter(false, 0, 5);
    Fighter(false, 0, 12);
    Run(0.5f);
    Battle();
    Run(0.2f);
    const float end = beam.beamEnd().x;
    EXPECT_GT(end, beam.beamStart().x + 5);
    EXPECT_LT(std::fabs(end - At(near.Head).x), 1.5f);
    EXPECT_NEAR(beam.beamBox->size.x, end - beam.beamStart().x, 0.05f);
}

TEST_F(BeamTest, ARightBeamFiresLeftAndShrinksToItsStartWithNobodyInReach) {
    HeadBeam& beam = Wear("laserVisor", false, 10);
    CharacterController& far = Fighter(true, 0, -40);
    Run(0.3f);
    EXPECT_EQ(beam.beamBox->size.x, 0.01f);  // nothing before the battle
    Battle();
    Run(0.2f);
    EXPECT_EQ(beam.beamEnd(), beam.beamStart());
    EXPECT_EQ(beam.beamBox->size.x, 0);
    EXPECT_LT(beam.beamStart().x, At(wearer->Head).x);  // ahead of the head, to the left
    // Once the enemy is within 30 units the beam reaches it.
    far.transform().Translate({30, 0});
    Run(0.2f);
    EXPECT_LT(beam.beamEnd().x, beam.beamStart().x - 5);
}

// A part that stays in the beam is hurt once, however often the beam is refitted and however
// many times its battle start ran; leaving and entering again hurts it again.
TEST_F(BeamTest, APartInTheBeamIsHurtOncePerEntry) {
    HeadBeam& beam = Wear("speakerBlast", true, -10);
    beam.Battle();
    beam.Battle();
    engine::GameObject& part = Target("part");
    auto& receiver = *part.AddComponent<melee_test::StabTarget>();
    auto& damage = *beam.beamBox->GetComponent<game::HeadBeamDamage>();
    engine::Collider2D& c = ColliderOf(part);
    damage.OnTriggerEnter2D(c);
    Run(0.5f);
    damage.OnTriggerEnter2D(c);  // a refit's second report of the same stay
    ASSERT_EQ(receiver.plain.size(), 1u);
    damage.OnTriggerExit2D(c);
    damage.OnTriggerEnter2D(c);
    EXPECT_EQ(receiver.plain.size(), 2u);
    EXPECT_EQ(receiver.plain.front(), damage.damage);
}

TEST_F(BeamTest, EveryReceiverOnTheEnteringObjectIsHurt) {
    engine::GameObject& box = Target("box");
    auto& damage = *box.AddComponent<game::HeadBeamDamage>();
    damage.damage = 40;
    engine::GameObject& all = Target("all");
    auto& part = *all.AddComponent<melee_test::StabTarget>();
    auto& machine = *all.AddComponent<melee_test::MachineTarget>();
    auto& pet = *all.AddComponent<melee_test::PetTarget>();
    auto& zone = *all.AddComponent<melee_test::PetZoneTarget>();
    auto& tower = *all.AddComponent<melee_test::TowerTarget>();
    damage.OnTriggerEnter2D(ColliderOf(all));
    EXPECT_EQ(part.plain, std::vector<int>{40});
    EXPECT_EQ(machine.hits, std::vector<int>{40});
    EXPECT_EQ(pet.hits, std::vector<int>{40});
    EXPECT_EQ(zone.hits, std::vector<int>{40});
    EXPECT_TRUE(tower.hits.empty());  // towers are no receiver of the beam
    damage.OnTriggerEnter2D(ColliderOf(Target("ground")));  // nothing to hurt: nothing happens
}

}  // namespace
}  // namespace magic_test
