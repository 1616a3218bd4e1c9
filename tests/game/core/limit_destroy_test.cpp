// The boundary kill zone: loose things vanish, units go whole and report their loss once,
// scenery stays.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "game/core/board_unit.h"
#include "game/core/limit_destroy.h"
#include "match_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Lets things fall into a kill zone and checks what disappears and what the board counts. Zone
// builds the zone as a trigger or a solid box, Body makes a loose item, and TwoPartUnit makes a
// unit of two bodies. Some tests step the world until something lands; others ask Victim directly
// which object a collider would cost. Removal is seen through engine::Ref, which turns false once
// its object is destroyed.
class KillUnit : public testing_support::TestUnit, public game::BoardUnit {};

class LimitDestroyTest : public testing_support::MatchTest {
protected:
    // The zone gets no rigidbody, so it stays in place while the bodies fall onto it.
    GameObject& Zone(bool trigger) {
        GameObject& z = world().CreateObject("limit");
        z.transform().SetPosition(Vec2{0, -5});
        auto* c = z.AddComponent<engine::BoxCollider2D>();
        c->size = {40, 1};
        c->isTrigger = trigger;
        z.AddComponent<game::LimitDestroy>();
        return z;
    }
    GameObject& Body(const std::string& name, Vec2 at, engine::Transform* parent = nullptr) {
        GameObject& o = world().CreateObject(name, parent);
        o.transform().SetPosition(at);
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        return o;
    }
    // A unit of two bodies under one root, registered on the left of the board.
    GameObject& TwoPartUnit() {
        GameObject& root = world().CreateObject("fighter");
        // The unit component sits on the root, which has no collider itself. The zone only ever
        // meets the torso or the leg and has to find the unit above it.
        root.AddComponent<KillUnit>()->left = true;
        Body("torso", {0, 0}, &root.transform());
        Body("leg", {0.6f, 0}, &root.transform());
        board->AddUnit_Left(&root, 1);
        return root;
    }
};

TEST_F(LimitDestroyTest, ALooseItemFallingInVanishes) {
    OpenMatch("free");
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        GameObject& zone = Zone(trigger);
        engine::Ref<GameObject> item(&Body("bullet", {0, 0}));
        world().Advance(3, 0.02f);
        EXPECT_FALSE(item);
        // Removed, with a frame to take effect, so the next item can only meet the next zone.
        engine::Destroy(&zone);
        world().Frame(0.02f);
    }
}

TEST_F(LimitDestroyTest, APartTakesItsWholeUnitAndTheLossCountsOnce) {
    OpenMatch("free");
    // The battle button refuses to start without a unit on both sides.
    AddUnit(false);
    Zone(false);
    engine::Ref<GameObject> unit(&TwoPartUnit());
    gm->Btn_Battle();
    world().Advance(3, 0.02f);
    EXPECT_FALSE(unit);
    // The unit was added with a value of 1. Counting a loss for each of its two parts would take
    // off 2.
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_TRUE(board->panelRightWins->activeSelf()) << "the match ends as after a death";
}

// The maps' zones: a tagged trigger under the field. A real fighter falling in goes whole in the
// frame its first part enters, and its side loses one unit.
TEST_F(LimitDestroyTest, ARealFighterFallingInGoesWholeAndCountsOnce) {
    OpenMatch("free");
    GameObject& zone = Zone(true);
    zone.SetTag("KillZone");
    AddUnit(false);
    GameObject& fighter = world().Instantiate("Ragdoll_L", engine::Vec3{0, 2, 0});
    board->AddUnit_Left(&fighter, 1);
    engine::Ref<GameObject> root(&fighter);
    // Taken while the fighter still stands. If there were no head, the reference would be empty
    // from the start, so the assertion below makes sure that a later false means destroyed.
    engine::Ref<GameObject> head(fighter.transform().Find("Head") ? &fighter.transform().Find("Head")->gameObject() : nullptr);
    ASSERT_TRUE(head);
    gm->Btn_Battle();
    int frames = 0;
    // Ends with the frame in which the root goes, so the checks right after see the state of that
    // very frame. The limit of 300 frames, 6 seconds, keeps a fighter that misses the zone from
    // looping forever.
    while (root && frames < 300) {
        world().Frame(0.02f);
        ++frames;
    }
    ASSERT_FALSE(root) << "the fighter fell into the zone";
    EXPECT_FALSE(head) << "with every part";
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_EQ(board->numCharacter, 0);
    // Another 50 frames, in which a second report from the same unit would show up in the count.
    world().Advance(1, 0.02f);
    EXPECT_EQ(board->value_Left, 0) << "one loss, however many parts entered";
    EXPECT_TRUE(board->panelRightWins->activeSelf());
}

TEST_F(LimitDestroyTest, ATriggerTakesTheEnteringColliderNotItsBody) {
    OpenMatch("free");
    auto& zone = Zone(true);
    GameObject& crate = Body("crate", {0, 0});
    GameObject& lid = world().CreateObject("lid", &crate.transform());
    // The lid has a collider but no rigidbody, so it belongs to the crate's body. The trigger must
    // still name the lid, not the crate.
    lid.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    lid.transform().SetLocalPosition({0, -0.4f, 0});
    EXPECT_EQ(zone.GetComponent<game::LimitDestroy>()->Victim(*lid.GetComponent<engine::Collider2D>(), true), &lid);
}

TEST_F(LimitDestroyTest, SceneryIsNeverRemoved) {
    OpenMatch("free");
    auto& zone = Zone(false);
    // Two kinds of scenery: the ground has a collider without a rigidbody, the wall has a static
    // one. A null victim means that nothing is removed.
    GameObject& ground = world().CreateObject("ground");
    auto* groundCollider = ground.AddComponent<engine::BoxCollider2D>();
    GameObject& wall = world().CreateObject("wall");
    wall.AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Static;
    auto* wallCollider = wall.AddComponent<engine::BoxCollider2D>();
    auto* limit = zone.GetComponent<game::LimitDestroy>();
    EXPECT_EQ(limit->Victim(*groundCollider, false), nullptr);
    EXPECT_EQ(limit->Victim(*wallCollider, true), nullptr);
}

}  // namespace
