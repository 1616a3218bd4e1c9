// Tap-to-spawn on the two field halves: the tap rule, the spawn point, the fighter limit, the
// campaign price, the tutorial gates and the item-search events.
#include <gtest/gtest.h>

#include <limits>

#include "field_fixture.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "support/log_capture.h"

namespace {

using game::Item;
using game::PlayerData;

// Drives the two touch areas with simulated presses in screen pixels and reads the outcome from
// the board, the wallet and the game manager's events. A test opens a field, selects an item with
// an optional price, then taps; the half that was tapped decides which side's list, counter and
// event are affected. Tests that loop over cases usually rebuild the world with NewWorld, SetUp
// and OpenField, in that order, so that counters and listeners from one case don't reach the next.
// Pointers such as board, gm and camera are used only after the field is open.
class TouchLRTest : public testing_support::FieldTest {};

TEST_F(TouchLRTest, ATapIsAPressOfAtMostItsDuration) {
    struct Case {
        double seconds;
        int spawned;
    };
    // The bound is inclusive: 0.40 seconds still spawns and 0.41 does not.
    for (Case c : {Case{0.05, 1}, Case{0.40, 1}, Case{0.41, 0}, Case{1.0, 0}}) {
        SCOPED_TRACE(c.seconds);
        // Without a fresh world the fighter of the 0.05 case would still stand, and the 0.40 case
        // would count 2 instead of 1.
        NewWorld();
        SetUp();
        OpenField();
        Select(Item::isRagdollFighter);
        Tap(LeftPoint(), c.seconds);
        EXPECT_EQ(Spawned(), c.spawned);
        EXPECT_EQ(board->value_Left, c.spawned);
    }
}

TEST_F(TouchLRTest, SpawnsWhereThePressBeganOnTheAreasSide) {
    OpenField();
    Select(Item::isSword);
    // Pressed on the left half, moved before the release: the item appears at the press.
    Press(LeftPoint(), {500, 300}, 0.2);
    ASSERT_EQ(board->listObject_Left.size(), 1u);
    // The press at pixel (320, 400) maps to about (-4.44, 0.56). Had the release at (500, 300)
    // been used, the item would lie near (-1.94, -0.83), far outside the tolerance.
    const engine::Vec3 at = board->listObject_Left[0]->transform().position();
    // (on the presses' grid of a 256th of a unit)
    EXPECT_NEAR(at.x, (320 - 640) / 72.0f, 1.0 / 512);
    // The tolerance of 1/512 is half a grid step, the furthest that rounding to the nearest 1/256
    // can move a coordinate.
    EXPECT_NEAR(at.y, (400 - 360) / 72.0f, 1.0 / 512);
    EXPECT_EQ(at.z, 0);
    EXPECT_TRUE(board->listObject_Right.empty());
    EXPECT_EQ(board->value_Left, 0) << "a sword is an object of the side, not a fighter";

    Tap(RightPoint());
    EXPECT_EQ(board->listObject_Right.size(), 1u);
}

TEST_F(TouchLRTest, AWorldPointTappedThroughAnyFramingSpawnsAtThatPoint) {
    // A play script taps world points through the view's pixels, whose round trip is a few
    // millionths off by another amount in every window and framing: the same script must spawn
    // at the same points, so it plays the same match, whatever the window.
    const engine::Vec2 points[] = {{-12, 6}, {-3.5f, 3}, {-5.1f, -2.7f}, {-0.25f, 9.5f}, {-18.3f, 0.1f}};
    struct Framing {
        int w, h;
        float size;
        engine::Vec3 camera;
    };
    const Framing framings[] = {{1280, 720, 15, {0, 0, -10}},        {1280, 720, 16.31f, {0.2f, 1.7f, -10}},
                                {720, 1280, 20.9f, {-9, 3.03f, -10}}, {2560, 1080, 13.27f, {-9.01f, 0.9f, -10}},
                                {800, 600, 18.3f, {-3, 0.83f, -10}},  {1080, 2340, 31.7f, {-6.3f, 1.1f, -10}}};
    // Holds the positions from the first framing, which serve as the reference for all later ones.
    std::vector<engine::Vec3> first;
    for (const Framing& f : framings) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h) + " size " + std::to_string(f.size));
        NewWorld();
        SetUp();
        engine::Screen::SetSize(f.w, f.h);
        OpenField();
        // The camera is changed after the field opens and before the points are converted, so
        // WorldToScreenPoint and the tap work with the same framing.
        camera->orthographicSize = f.size;
        camera->transform().SetPosition(f.camera);
        Select(Item::isSword);
        for (const engine::Vec2& p : points) Tap(camera->WorldToScreenPoint(p));
        // Stops here if a tap was lost, since the loop below indexes the list by point.
        ASSERT_EQ(board->listObject_Left.size(), std::size(points));
        for (size_t i = 0; i < std::size(points); ++i) {
            const engine::Vec3 at = board->listObject_Left[i]->transform().position();
            EXPECT_NEAR(at.x, points[i].x, 1.0 / 512);
            EXPECT_NEAR(at.y, points[i].y, 1.0 / 512);
            // The first framing fills the five entries, and later ones must match them exactly.
            // The tolerance above is not enough for this: two positions could both pass it and
            // still be one grid step of 1/256 apart, and a match played from them could diverge.
            if (first.size() < std::size(points)) first.push_back(at);
            else EXPECT_TRUE(at == first[i]) << "point " << i << " lands elsewhere than in the first framing";
        }
    }
    // The screen size is static and outlives the world, so it is put back for tests that calculate
    // with a centre of (640, 360).
    engine::Screen::SetSize(1280, 720);
}

TEST_F(TouchLRTest, APressAtANonFinitePointSpawnsNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        engine::Vec2 screen;
        engine::Vec3 camera;
    };
    // The first three cases put the bad value in the tap itself. The last taps a normal pixel, and
    // the value turns bad only when the camera's position enters the conversion to world space.
    // NaN compares false with every number, so a range check has to be written to reject it.
    const Case cases[] = {
        {"NaN on the screen", {kNaN, 400}, {0, 0, -10}},
        {"infinitely far right", {kInf, 400}, {0, 0, -10}},
        {"infinitely far down", {320, -kInf}, {0, 0, -10}},
        {"a camera at NaN", LeftPoint(), {kNaN, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        SetUp();
        OpenField();
        Select(Item::isRagdollFighter);
        camera->transform().SetPosition(c.camera);
        // The capture starts after the field is open, so that only messages caused by the tap are
        // counted.
        testing_support::LogCapture log;
        Tap(c.screen);
        EXPECT_EQ(Spawned(), 0);
        // Both sides are added together because a point that is not finite belongs to neither half
        // in a meaningful way.
        EXPECT_EQ(board->value_Left + board->value_Right, 0);
        EXPECT_EQ(log.Count("refused"), 0) << "nothing reached the physics: " << log.All();
    }
}

TEST_F(TouchLRTest, NothingSelectedSpawnsNothing) {
    OpenField();
    gm->ResetData();  // free play opens with the human fighter chosen
    Tap(LeftPoint());
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(board->listObject_Left.empty());
}

TEST_F(TouchLRTest, PressesAndReleasesOverTheInterfaceNeverSpawn) {
    OpenField("free", true, /*withStrip=*/true);
    Select(Item::isRagdollFighter);
    // Released over the bar.
    Press(LeftPoint(), StripPoint(), 0.1);
    EXPECT_EQ(Spawned(), 0);
    // A counted press on the field, then at once a press that begins on the bar and ends on
    // the field: its release must not reuse the earlier press.
    Tap(LeftPoint(), 0.1);
    // This first spawn is the baseline: the press that starts on the bar must leave the count at
    // 1.
    EXPECT_EQ(Spawned(), 1);
    Press(StripPoint(), LeftPoint(), 0.1);
    EXPECT_EQ(Spawned(), 1);
    // The area must also forget its press, or a later release could still complete it.
    EXPECT_FALSE(left->hasPress());
}

TEST_F(TouchLRTest, TheSpawnEffectShowsForOneSecond) {
    OpenField();
    Select(Item::isSword);
    Tap(LeftPoint());
    ASSERT_EQ(Spawned("TestEffect"), 1);
    const engine::GameObject* fx = world().Find("TestEffect");
    EXPECT_FLOAT_EQ(fx->transform().eulerAngles().z, 30) << "the effect keeps its template's rotation";
    // The effect is gone after this second, so fx must not be read from here on.
    world().Advance(1.0f, kDt);
    EXPECT_EQ(Spawned("TestEffect"), 0);
}

TEST_F(TouchLRTest, BasicFightersStopAtFifteenPerSide) {
    struct Case {
        bool isLeft;
        int before;
        bool spawns;
    };
    // 14 and 15 sit on either side of the limit: the fifteenth fighter is still placed and the
    // sixteenth is refused. The counter is set directly instead of placing that many fighters.
    for (Case c : {Case{true, 14, true}, Case{true, 15, false}, Case{false, 14, true}, Case{false, 15, false}}) {
        SCOPED_TRACE(testing::Message() << (c.isLeft ? "left " : "right ") << c.before);
        NewWorld();
        SetUp();
        OpenField();
        (c.isLeft ? board->value_Left : board->value_Right) = c.before;
        Select(Item::isBoneFighter);
        Tap(c.isLeft ? LeftPoint() : RightPoint());
        EXPECT_EQ(c.isLeft ? board->value_Left : board->value_Right, c.before + (c.spawns ? 1 : 0));
        engine::GameObject* panel = (c.isLeft ? board->panelLimitHumanLeft : board->panelLimitHumanRight).get();
        // The panel of the tapped side opens only on a refusal; a successful spawn leaves it
        // hidden.
        EXPECT_EQ(panel->activeSelf(), !c.spawns);
        EXPECT_EQ(Spawned(), c.spawns ? 1 : 0);
    }
}

TEST_F(TouchLRTest, TheLimitHoldsOnlyForBasicFighters) {
    OpenField();
    board->value_Left = 15;
    Select(Item::isTrebuchet);
    Tap(LeftPoint());
    Tap(LeftPoint());
    EXPECT_EQ(board->value_Left, 17) << "machines, pets and mounts are counted past the limit";
    EXPECT_FALSE(board->panelLimitHumanLeft->activeSelf());
}

TEST_F(TouchLRTest, CampaignSpawnsCostTheirPrice) {
    struct Case {
        int coins;
        bool spawns;
    };
    // With a price of 50, a balance of 50 is just enough and ends at 0. A balance of 49 is refused
    // whole: no item, no charge and no search event, only the coin panel.
    for (Case c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.coins);
        NewWorld();
        SetUp();
        PlayerData::SetCoins(c.coins);
        OpenField("campaign");
        int searches = 0;
        // The listener is added once the field is open, because each case has its own game
        // manager.
        gm->m_FindGun_L.Add([&] { ++searches; });
        Select(Item::isPistol, 50);
        Tap(LeftPoint());
        EXPECT_EQ(Spawned(), c.spawns ? 1 : 0);
        EXPECT_EQ(PlayerData::Coins(), c.spawns ? 0 : c.coins);
        EXPECT_EQ(board->panelLimitCoin->activeSelf(), !c.spawns);
        EXPECT_EQ(searches, c.spawns ? 1 : 0) << "fighters look for an item only when one came";
        if (c.spawns) {
            EXPECT_EQ(game::GetText(board->txt_Coin.get()), "0");
        }
    }
}

TEST_F(TouchLRTest, FreePlayChargesNothing) {
    // The balance is below the price on purpose, so either a charge or a check for enough coins
    // would show up here.
    PlayerData::SetCoins(10);
    OpenField();
    Select(Item::isPistol, 50);
    Tap(LeftPoint());
    EXPECT_EQ(Spawned(), 1);
    EXPECT_EQ(PlayerData::Coins(), 10);
}

TEST_F(TouchLRTest, EachRowRegistersAndAnnouncesItsKind) {
    struct Case {
        Item item;
        bool isLeft;
        bool fighter;
        engine::Event game::GameManager::*search;  // null: nothing fired
    };
    // Counting as a fighter and firing a search are independent: isHorse does both, isDragon only
    // counts, isGrenade only fires and isTrap does neither. All of them still enter their side's
    // object list.
    const Case cases[] = {
        {Item::isBoneFighter, false, true, nullptr},
        {Item::isHorse, true, true, &game::GameManager::m_FindPet_L},
        {Item::isJetPack, false, false, &game::GameManager::m_FindArmor_R},
        {Item::isGrenade, true, false, &game::GameManager::m_FindGun_L},
        {Item::isMolotov, false, false, &game::GameManager::m_FindGun_R},
        {Item::isBomb, true, false, &game::GameManager::m_FindBomb_L},
        {Item::isShield_Roman, true, false, &game::GameManager::m_FindShield_L},
        {Item::isPumpkin, false, false, &game::GameManager::m_FindHeadItem_R},
        {Item::isAxe, true, false, &game::GameManager::m_FindStab_L},
        {Item::isLaserBombVest, true, false, nullptr},
        {Item::isTrap, false, false, nullptr},
        {Item::isDragon, true, true, nullptr},
        {Item::isCar, false, true, &game::GameManager::m_FindPet_R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::FlagName(c.item));
        NewWorld();
        SetUp();
        OpenField();
        int fired = 0;
        // A listener sits on all fourteen events and the sum tells the outcomes apart: the
        // expected event adds 1 and a wrong one adds 100. One correct call gives 1, a doubled one
        // 2, and a correct call with a stray one 101. The null test comes first because a null
        // member pointer must not be applied to gm.
        for (engine::Event* e : {&gm->m_FindStab_L, &gm->m_FindStab_R, &gm->m_FindGun_L, &gm->m_FindGun_R,
                                 &gm->m_FindPet_L, &gm->m_FindPet_R, &gm->m_FindArmor_L, &gm->m_FindArmor_R,
                                 &gm->m_FindShield_L, &gm->m_FindShield_R, &gm->m_FindHeadItem_L, &gm->m_FindHeadItem_R,
                                 &gm->m_FindBomb_L, &gm->m_FindBomb_R})
            e->Add([&, e] { fired += (c.search && e == &(gm->*c.search)) ? 1 : 100; });
        Select(c.item);
        Tap(c.isLeft ? LeftPoint() : RightPoint());
        EXPECT_EQ(fired, c.search ? 1 : 0);
        EXPECT_EQ(c.isLeft ? board->value_Left : board->value_Right, c.fighter ? 1 : 0);
        EXPECT_EQ((c.isLeft ? board->listObject_Left : board->listObject_Right).size(), 1u);
    }
}

TEST_F(TouchLRTest, TheFreePlayTutorialPlacesOneFighterPerSideLeftFirst) {
    OpenField("free", /*tutorialDone=*/false);
    Select(Item::isRagdollFighter);
    Tap(RightPoint());
    EXPECT_EQ(board->value_Right, 0) << "the right fighter waits for the left one";
    Tap(LeftPoint());
    Tap(LeftPoint());
    EXPECT_EQ(board->value_Left, 1);
    // The hint moves on once, with the spawn; the second left tap is refused and does not count
    // again.
    EXPECT_EQ(board->spawnLeftHint, 1);
    Tap(RightPoint());
    Tap(RightPoint());
    EXPECT_EQ(board->value_Right, 1);
    EXPECT_EQ(board->spawnRightHint, 1);
}

TEST_F(TouchLRTest, TheTutorialAllowsOneSwordAndOnePistolInAll) {
    OpenField("free", /*tutorialDone=*/false);
    Select(Item::isSword);
    Tap(RightPoint());
    Tap(LeftPoint());
    Select(Item::isPistol);
    Tap(LeftPoint());
    Tap(RightPoint());
    // The sword went to the right and the pistol to the left, and the second tap of each was
    // refused. If the gates were kept per side, both lists would hold 2 objects.
    EXPECT_EQ(board->listObject_Right.size(), 1u);
    EXPECT_EQ(board->listObject_Left.size(), 1u);
}

TEST_F(TouchLRTest, ARefusedTutorialSpawnLeavesItsGateOpen) {
    OpenField("free", /*tutorialDone=*/false);
    board->value_Left = 15;  // machines already fill the side
    Select(Item::isRagdollFighter);
    Tap(LeftPoint());
    EXPECT_EQ(board->spawnLeftHint, 0);
    // Lowering the count makes room again. The same tap now succeeds, which shows that the gate
    // closes on a completed spawn and not on an attempt.
    board->value_Left = 3;
    Tap(LeftPoint());
    EXPECT_EQ(board->value_Left, 4);
    EXPECT_EQ(board->spawnLeftHint, 1);
}

TEST_F(TouchLRTest, OutsideFreePlayTheTutorialGatesNothing) {
    for (const char* mode : {"campaign", "endless"}) {
        SCOPED_TRACE(mode);
        NewWorld();
        SetUp();
        // Plenty of coins, so that a missing spawn in campaign mode cannot be put down to the
        // price.
        PlayerData::SetCoins(1000);
        OpenField(mode, /*tutorialDone=*/false);
        Select(Item::isRagdollFighter);
        Tap(RightPoint());
        Tap(RightPoint());
        Tap(LeftPoint());
        Tap(LeftPoint());
        EXPECT_EQ(board->value_Right, 2) << "right fighters spawn without a left one first";
        EXPECT_EQ(board->value_Left, 2);
        Select(Item::isSword);
        Tap(RightPoint());
        Tap(RightPoint());
        // Two fighters and two swords make four objects on the right, where the free play tutorial
        // would have held back the repeats.
        EXPECT_EQ(board->listObject_Right.size(), 4u);
    }
}

TEST_F(TouchLRTest, TapsSpawnDuringTheBattle) {
    OpenField();
    // The flag is set directly, without the battle button, to test only that a running battle does
    // not block taps.
    gm->isBattle = true;
    Select(Item::isAndroidFighter);
    Tap(LeftPoint());
    EXPECT_EQ(board->value_Left, 1);
}

}  // namespace
