// Head-item pick-ups: who takes them and when, where each kind's head sits by the wearer's side
// and facing, and how long a free one lies about.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"

#include "game/weapons/magic/magic_fixture.h"
#include "game/weapons/magic/head_item_pickup.h"

namespace magic_test {
namespace {

class HeadItemTest : public MagicTest {
protected:
    engine::GameObject& PickUp(const std::string& kind, bool left, engine::Vec2 at = {0, 40}) {
        return Item(kind + (left ? "_L" : "_R"), at);
    }
    // The worn head: the head part's child that is not an effect.
    static engine::GameObject* Worn(const CharacterController& c) {
        for (engine::Transform* t : c.Head->transform().children())
            if (t->gameObject().name() != "FighterHit") return &t->gameObject();
        return nullptr;
    }
};

// Offsets from the head's position, for each side facing its usual way and turned about.
TEST_F(HeadItemTest, EachKindSitsAtItsOffsetFromTheHead) {
    struct Case {
        const char* kind;
        engine::Vec2 left, right;  // offset for a left and for a right fighter
    };
    const Case cases[] = {{"laserVisor", {0, 0.1f}, {0, 0.1f}},   {"cameraBlast", {1, 0.3f}, {-1, 0.3f}},
                          {"speakerBlast", {0, 0.8f}, {0, 0.8f}}, {"tvBlast", {0, 0.5f}, {0, 0.5f}},
                          {"teslaBlast", {0, 0.5f}, {0, 0.5f}},   {"pumpkin", {0, 0.8f}, {0, 0.8f}}};
    struct Wearer {
        CharacterController* c;
        bool left;
    };
    std::vector<Wearer> wearers;
    float x = -30;
    for (bool left : {true, false})
        for (bool turned : {false, true}) {
            CharacterController& c = Place(0, left, x += 12);
            if (turned) c.FaceCharacter(left);
            c.Head->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
            wearers.push_back({&c, left});
        }
    Run(0.1f);
    for (const Case& k : cases)
        for (const Wearer& w : wearers) {
            CharacterController& c = *w.c;
            SCOPED_TRACE(std::string(k.kind) + (w.left ? " left" : " right") + (c.isFaceR ? " facing right" : " facing left"));
            c.Head->transform().SetRotation(0);
            c.isHeadItem = false;
            ASSERT_TRUE(c.Pick_HeadItem(&PickUp(k.kind, w.left)));
            engine::GameObject* head = Worn(c);
            ASSERT_TRUE(head);
            const engine::Vec2 off = head->transform().position().xy() - At(c.Head);
            const engine::Vec2 want = w.left ? k.left : k.right;
            EXPECT_NEAR(off.x, want.x, 1e-3);
            EXPECT_NEAR(off.y, want.y, 1e-3);
            // Mirrored with the facing: drawn the way the fighter looks.
            EXPECT_EQ(head->transform().lossyScale().x > 0, c.isFaceR);
            head->transform().SetParent(nullptr);
            world().Destroy(head);
        }
}

TEST_F(HeadItemTest, OnlyAFighterOfItsSideWithAFreeHeadAndWholeHandsTakesIt) {
    CharacterController& leftFighter = Fighter(true, 0, -10);
    CharacterController& rightFighter = Fighter(false, 0, 10);
    CharacterController& broken = Fighter(true, 1, -20);
    broken.breakHand = true;
    engine::GameObject& item = PickUp("tvBlast", true, At(rightFighter.Head) + engine::Vec2{0, 3});
    engine::Ref<engine::GameObject> free(&item);
    // Touching: the part's contact rule decides.
    engine::Collision2D touch = Touching(item);
    touch.collider = item.GetComponent<engine::Collider2D>();
    for (CharacterController* c : {&rightFighter, &broken}) {
        CharacterController::PartOf(c->Head)->OnCollisionEnter2D(touch);
        EXPECT_FALSE(c->isHeadItem);
    }
    CharacterController::PartOf(leftFighter.Head)->OnCollisionEnter2D(touch);
    EXPECT_TRUE(leftFighter.isHeadItem);
    Run(0.05f);
    EXPECT_FALSE(free);
    // A second one, of any kind, is not taken.
    engine::GameObject& second = PickUp("pumpkin", true);
    EXPECT_FALSE(leftFighter.Pick_HeadItem(&second));
}

TEST_F(HeadItemTest, AFreePickUpGoesTenSecondsAfterItWasMade) {
    engine::Ref<engine::GameObject> item(&PickUp("cameraBlast", false));
    item->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    Run(9.9f);
    EXPECT_TRUE(item);
    Run(0.2f);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace magic_test
