// The endless match as it runs: the timeline (the check at 1 s and every 2 s, waves at once and
// every 6 s while the red side is low), the wallet and its tick, the shop's purchases and
// warnings, the reinforcement tiers, the towers' falls and end panels, and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/scripted_battle.h"
#include "game/modes/endless/endless_manager.h"
#include "game/modes/endless/endless_scene.h"
#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/endless_shop.h"
#include "game/modes/endless/endless_waves.h"
#include "game/modes/endless/panel_progress_endless.h"
#include "game/modes/endless/tower_manager.h"
#include "game/pets/pet_manager.h"

namespace {

using game::EndlessManager;
using game::PlayerData;
using game::TowerManager;

// Opens an endless match on the real data files and wires the field's panels and labels by hand.
// Tests then drive it by moving simulated time on, and read the results from the manager, the
// board and the player's wallet.
class EndlessTest : public testing_support::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        const std::string dir = testing_support::DataDir() + "/modes/endless/";
        settings_ = game::EndlessSettings::Load(dir + "settings.json");
        shop_ = game::EndlessShop::Load(dir + "shop.json", {}, {});
        waves_ = game::EndlessWaves::Load(dir + "waves.json", {}, 16);
        // The scene reaches the three tables through these static pointers, so they are set before
        // OpenMatch builds the field. They point at members of this fixture, which must stay in
        // place as long as the pointers are set.
        game::EndlessSettings::SetCurrent(&settings_);
        game::EndlessShop::SetCurrent(&shop_);
        game::EndlessWaves::SetCurrent(&waves_);
        OpenMatch("endless", [this] {
            board->panelLimitCoin.reset(&Hidden("LimitCoin"));
            board->panelReward.reset(&Hidden("Reward"));
            engine::GameObject& field = world().Instantiate("EndlessField", engine::Vec3{});
            m = field.GetComponent<EndlessManager>();
            m->txtCoin.reset(&Label("Coin"));
            m->txtCoinArmor.reset(&Label("TierPrice"));
            m->btnArmor.reset(&world().CreateObject("Reinforce"));
            m->hand.reset(&Hidden("Hand"));
            m->notCharacter.reset(&Hidden("NoCharacter"));
            m->notEquipment.reset(&Hidden("NoEquipment"));
            leftWins = &Hidden("PanelEndLeftWins");
            rightWins = &Hidden("PanelEndRightWins");
            // The two towers share one pair of end panels, which is what lets a test see that a
            // second fall opens no second panel.
            for (TowerManager* t : {m->leftTower.get(), m->rightTower.get()}) {
                t->panelEndLeftWins.reset(leftWins);
                t->panelEndRightWins.reset(rightWins);
                t->txtLeftTower.reset(&Label("LeftTower"));
                t->txtRightTower.reset(&Label("RightTower"));
            }
            left = m->leftTower.get();
            right = m->rightTower.get();
        });
    }
    // The base tears the match down first, while the tables are still current. The pointers are
    // then cleared, because the tables they point at are destroyed with the fixture.
    void TearDown() override {
        MatchTest::TearDown();
        game::EndlessSettings::SetCurrent(nullptr);
        game::EndlessShop::SetCurrent(nullptr);
        game::EndlessWaves::SetCurrent(nullptr);
    }
    engine::GameObject& Hidden(const char* name) {
        engine::GameObject& o = world().CreateObject(name);
        o.SetActive(false);
        return o;
    }
    engine::GameObject& Label(const char* name) {
        engine::GameObject& o = world().CreateObject(name);
        o.AddComponent<engine::ui::Label>();
        return o;
    }
    static std::string Text(const engine::Ref<engine::GameObject>& o) {
        return o->GetComponent<engine::ui::Label>()->text;
    }
    int Count(const std::string& name) {
        int n = 0;
        for (const auto& o : world().objects()) n += o->name() == name ? 1 : 0;
        return n;
    }
    void CheckTimeline(double unitAt, double notBefore, double begunBy);
    // Simulated time since the scene's first frame.
    void RunTo(double t) { world().Advance(static_cast<float>(t - world().clock().time)); }

    game::EndlessSettings settings_;
    game::EndlessShop shop_;
    game::EndlessWaves waves_;
    EndlessManager* m = nullptr;
    TowerManager *left = nullptr, *right = nullptr;
    engine::GameObject *leftWins = nullptr, *rightWins = nullptr;
};

TEST_F(EndlessTest, SetUpHealsTowersAndFillsTheWallet) {
    EXPECT_TRUE(gm->isBattle);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
    EXPECT_EQ(left->health, settings_.towerHealth);
    EXPECT_EQ(Text(left->txtLeftTower), std::to_string(settings_.towerHealth));
    // The tier number counts from 1, so 1 means that tiers[0] is the next one on sale.
    EXPECT_EQ(m->numberReward(), 1);
    EXPECT_TRUE(m->hand->activeSelf());  // the first endless match on this device
    EXPECT_EQ(PlayerData::EndlessHandShown(), 1);
}

TEST_F(EndlessTest, NoUnitNoWave) {
    // Long enough for the checks at 1, 3, 5, 7 and 9 s to pass. With no unit on the left none of
    // them may begin the run, yet the battle itself stays on.
    RunTo(11);
    EXPECT_EQ(m->wave, 0);
    EXPECT_FALSE(m->running());
    EXPECT_TRUE(gm->isBattle);
}

// A unit registered at `unitAt` begins the match at the first check after it (1 s, then every
// 2 s): the first wave at once, the next only once red is down to 2, on the 6 s rhythm.
void EndlessTest::CheckTimeline(double unitAt, double notBefore, double begunBy) {
    // The three times must rise in order, since the clock only runs forward. `notBefore` and
    // `begunBy` lie just before and just after the check that should begin the match, so the pair
    // pins the moment down to a tenth of a second.
    RunTo(unitAt);
    AddUnit(true);
    RunTo(notBefore);
    EXPECT_EQ(m->wave, 0);
    RunTo(begunBy);
    EXPECT_EQ(m->wave, 1);
    EXPECT_FALSE(m->hand->activeSelf());
    EXPECT_EQ(board->value_Right, 3);  // wave 1's three fighters
    // One 6 s beat passes with three red units still up, so the wave number stays at 1. The extra
    // 0.1 s puts the reading safely past the beat.
    RunTo(begunBy + 6.1);
    EXPECT_EQ(m->wave, 1);
    // Writing the counter takes the place of a fighter's death. The next beat then finds red at 2
    // and sends wave 2 with its five units, which makes 7 with the two still counted.
    board->value_Right = 2;
    RunTo(begunBy + 12.1);
    EXPECT_EQ(m->wave, 2);
    EXPECT_EQ(board->value_Right, 2 + 5);
}

TEST_F(EndlessTest, UnitAtPointThreeSecondsBeginsAtOne) { CheckTimeline(0.3, 0.95, 1.05); }
// A unit that arrives at 1.5 s has missed the check at 1 s and has to wait for the one at 3 s.
TEST_F(EndlessTest, UnitAtOneAndAHalfSecondsBeginsAtThree) { CheckTimeline(1.5, 2.95, 3.05); }

TEST_F(EndlessTest, WalletTickBySliderPosition) {
    // The tick pays the base of 50 plus the share of the 20 bonus that the slider has left: at
    // 0.25 that is 50 + 20 * 0.75 = 65. Fractions are dropped, so 0.97 gives 50.6 and pays 50.
    struct Case {
        float v;
        int coins;
    } cases[] = {{0, 70}, {0.25f, 65}, {0.5f, 60}, {0.75f, 55}, {1, 50}, {0.97f, 50}};
    for (const Case& c : cases) EXPECT_EQ(game::PanelProgressEndless::TickCoins(c.v, 50, 20), c.coins) << c.v;
    // The slider runs down as its first argument grows: 0 of 117 gives 1, and 58.5 of 117 gives
    // 0.5. By the cases above, a lower slider means a larger tick.
    EXPECT_FLOAT_EQ(game::PanelProgressEndless::SliderValue(58.5f, 117), 0.5f);
    EXPECT_FLOAT_EQ(game::PanelProgressEndless::SliderValue(0, 117), 1);
    // The wallet saturates rather than wrap round.
    EXPECT_EQ(PlayerData::SaturatingAdd(INT_MAX - 10, 70), INT_MAX);
}

TEST_F(EndlessTest, UnitPurchaseExactBalanceAndOneShort) {
    // Shop charges the price held in gm->coinCurrent, not one passed to it, so each purchase test
    // sets it first. Here it equals the whole opening wallet of 500.
    gm->coinCurrent = 500;
    ASSERT_TRUE(m->Shop("Buy_Machine_Ballista"));
    EXPECT_EQ(PlayerData::EndlessCoins(), 0);
    EXPECT_EQ(Text(m->txtCoin), "0");
    EXPECT_EQ(m->listPeople.size(), 1u);
    EXPECT_EQ(board->value_Left, 1);
    EXPECT_FALSE(board->panelLimitCoin->activeSelf());
    // The price is still 500, so the wallet is one coin short. The refusal must leave both the
    // balance and the roster as they were and show the coin panel.
    PlayerData::SetEndlessCoins(499);
    m->Shop("Buy_Machine_Ballista");
    EXPECT_EQ(PlayerData::EndlessCoins(), 499);
    EXPECT_EQ(m->listPeople.size(), 1u);
    EXPECT_TRUE(board->panelLimitCoin->activeSelf());
}

TEST_F(EndlessTest, ItemAtAFighterChargedOnceWhileItIsOnItsWay) {
    gm->coinCurrent = 10;
    m->Shop("Buy_Fighter_Human");
    world().Frame(0.02f);
    // Taken after the fighter is bought and a frame has run, so the differences below come from
    // the armour alone.
    const size_t before = board->listObject_Left.size();
    const int coins = PlayerData::EndlessCoins();
    // No frame runs between this press and the next one, which keeps the armour on its way to the
    // fighter when the second press is made.
    m->Shop("Buy_Gear_LeatherArmour");
    EXPECT_EQ(PlayerData::EndlessCoins(), coins - 10);
    EXPECT_EQ(board->listObject_Left.size(), before + 1);  // recorded, so clearing the side removes it
    // The fighter has not taken it up yet: a second press buys nothing and says why.
    m->Shop("Buy_Gear_LeatherArmour");
    EXPECT_EQ(PlayerData::EndlessCoins(), coins - 10);
    EXPECT_TRUE(m->notEquipment->activeSelf());
}

TEST_F(EndlessTest, AMountBoughtOntoAFighterIsNotCountedAndItsLossTakesNothingOff) {
    gm->coinCurrent = 10;
    ASSERT_TRUE(m->Shop("Buy_Fighter_Robot"));
    // A frame after each purchase lets the new object start before the next step relies on it.
    world().Frame(0.02f);
    ASSERT_TRUE(m->Shop("Buy_Pet_Horse"));
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 1) << "the mount rides with a counted fighter";
    std::vector<engine::GameObject*> horses, fighters;
    for (const auto& o : world().objects()) {
        if (o->GetComponent<game::PetManager>() && o->GetComponent<game::PetManager>()->isLeft) horses.push_back(o.get());
        if (o->GetComponent<game::CharacterController>()) fighters.push_back(o.get());
    }
    // Exactly one of each must be found before the vectors are indexed below. Only left-side pets
    // were collected, so a red one cannot be taken for the bought mount.
    ASSERT_EQ(horses.size(), 1u);
    ASSERT_EQ(fighters.size(), 1u);
    world().Destroy(horses[0]);
    world().Frame(0.02f);
    // If losing the mount took one off, the count would reach 0 with the fighter still standing,
    // and the fighter's own loss would then take it to -1.
    EXPECT_EQ(board->value_Left, 1);
    world().Destroy(fighters[0]);
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 0);
    ASSERT_TRUE(m->Shop("Buy_Fighter_Robot"));
    EXPECT_EQ(board->value_Left, 1) << "a fighter bought afterwards is counted from 0";
}

TEST_F(EndlessTest, NoFighterWarningsAndLocks) {
    gm->coinCurrent = 10;
    m->Shop("Buy_Gear_IronArmour");  // empty roster, no left fighter: only the no-character warning
    EXPECT_TRUE(m->notCharacter->activeSelf());
    EXPECT_FALSE(m->notEquipment->activeSelf());
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
    m->Shop("Buy_Bomb_FuseBomb");  // the bomb never warns of a missing fighter
    // The lock is set by hand for this test. Pressing a locked row opens the reward panel and
    // records which reward was asked for, instead of selling the item.
    board->lock(game::RewardItem::Star) = true;
    m->Shop("Buy_Gear_StarArmour");
    EXPECT_TRUE(board->panelReward->activeSelf());
    EXPECT_TRUE(board->pressed(game::RewardItem::Star));
    // Three presses at a price of 10 leave the opening 500 whole, so none of them was charged, the
    // bomb with nobody to receive it included.
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
}

TEST_F(EndlessTest, StoppingTheRunLeavesAWarningsHideInPlace) {
    gm->coinCurrent = 10;
    m->Shop("Buy_Gear_IronArmour");
    ASSERT_TRUE(m->notCharacter->activeSelf());
    // Stopping the run must not cancel the hide that the warning has already scheduled, or the
    // message would stay on the screen for good.
    m->StopGame();
    RunTo(world().clock().time + 1.1);
    EXPECT_FALSE(m->notCharacter->activeSelf());
}

TEST_F(EndlessTest, ReinforcementTiers) {
    // The cases run in order on one match: the refusal at 1499 leaves tier 1 on sale, and the next
    // case buys it at exactly 1500. The label is empty until that purchase writes the price of the
    // next tier.
    struct Case {
        int balance;
        bool bought;
        int tierAfter, balanceAfter;
        const char* label;
    } cases[] = {
        {1499, false, 1, 1499, ""},
        {1500, true, 2, 0, "3500"},
    };
    for (const Case& c : cases) {
        PlayerData::SetEndlessCoins(c.balance);
        board->panelLimitCoin->SetActive(false);
        // Read before the purchase, so that each case checks only the change: one more unit when
        // the tier is bought, none when it is refused.
        const int units = board->value_Left;
        m->Reward1();
        EXPECT_EQ(board->panelLimitCoin->activeSelf(), !c.bought) << c.balance;
        EXPECT_EQ(m->numberReward(), c.tierAfter) << c.balance;
        EXPECT_EQ(PlayerData::EndlessCoins(), c.balanceAfter) << c.balance;
        EXPECT_EQ(board->value_Left, units + (c.bought ? 1 : 0)) << c.balance;
        EXPECT_EQ(Text(m->txtCoinArmor), c.label) << c.balance;
    }
    EXPECT_TRUE(m->listPeople.empty());  // reinforcements never join the shop's roster
    // The exact sum of tiers 2 to 6, 54500 coins, so five purchases must end at 0.
    PlayerData::SetEndlessCoins(14000 + 20000 + 10000 + 7000 + 3500);
    for (int i = 0; i < 5; ++i) m->Reward1();
    EXPECT_EQ(PlayerData::EndlessCoins(), 0);
    // After the last tier the button is hidden and the number stays at 6 instead of moving on to a
    // tier that does not exist.
    EXPECT_FALSE(m->btnArmor->activeSelf());
    EXPECT_EQ(m->numberReward(), 6);
    EXPECT_EQ(board->value_Left, 6);  // four guards and two ballistas; the weapons count for nobody
    m->StopGame();
    EXPECT_EQ(m->numberReward(), 1);
}

TEST_F(EndlessTest, TowerFallsBelowZeroOnceWithTheWinnersPanel) {
    const int hp = left->health;
    // Damage equal to the full health brings the tower to exactly 0, where it still stands. Only
    // the next hit, which takes it below 0, fells it.
    left->TakeDamage(hp);
    EXPECT_EQ(Text(left->txtLeftTower), "0");
    EXPECT_TRUE(left->gameObject().activeSelf());
    EXPECT_FALSE(rightWins->activeSelf());
    // Read between the two hits, so the comparison after the fall shows that the fall itself pays
    // nothing and charges nothing.
    const int coins = PlayerData::EndlessCoins();
    left->TakeDamage(5);
    EXPECT_TRUE(rightWins->activeSelf());
    EXPECT_FALSE(leftWins->activeSelf());
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_FALSE(gm->isBattle);
    EXPECT_EQ(m->fallen, EndlessManager::Fallen::Left);
    EXPECT_EQ(board->matchRecord.winner, game::MatchWinner::Right);
    EXPECT_EQ(PlayerData::EndlessCoins(), coins);
    // The effect is counted by object name. The count is kept so that the hit on the fallen tower
    // can be shown to add no second one.
    const int effects = Count("TowerFall");
    EXPECT_EQ(effects, 1);
    left->TakeDamage(5);  // a fallen tower is past hurting: no second fall
    EXPECT_EQ(Count("TowerFall"), effects);
    EXPECT_EQ(right->health, hp);  // the other tower is untouched
    // Both towers down in one step: the first fall's panel is the only one.
    right->TakeDamage(hp + 1);
    // The right tower's fall would normally open the left side's winning panel. With the match
    // already decided, the panel stays hidden and `fallen` keeps the first tower.
    EXPECT_FALSE(leftWins->activeSelf());
    EXPECT_EQ(m->fallen, EndlessManager::Fallen::Left);
}

TEST_F(EndlessTest, ResetStartsTheWholeMatchAgain) {
    // The match is first brought out of its opening state, with a tower down and a changed wallet,
    // so that the checks after the reset have something to undo.
    left->TakeDamage(left->health + 1);
    PlayerData::SetEndlessCoins(20000);
    m->Reward1();
    game::ResetEndlessMatch();
    EXPECT_TRUE(left->gameObject().activeSelf());
    EXPECT_FALSE(rightWins->activeSelf());
    EXPECT_EQ(left->health, settings_.towerHealth);
    EXPECT_EQ(m->numberReward(), 1);
    EXPECT_EQ(Text(m->txtCoinArmor), "1500");
    EXPECT_EQ(m->wave, 0);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
    EXPECT_TRUE(gm->isBattle);
    EXPECT_EQ(m->fallen, EndlessManager::Fallen::None);
}

}  // namespace

// A mount bought for a fighter comes down at its trunk, in the air, with the battle running:
// it falls to the ground carrying its whole rider, the head and torso on the hips.
TEST_F(EndlessTest, AMountBoughtForAFighterCarriesItsWholeRider) {
    // The field is made ready for physics first, since the mount has to fall to the ground and
    // carry the rider's body parts.
    game::PrepareBattleField(world());
    gm->coinCurrent = 10;
    ASSERT_TRUE(m->Shop("Buy_Fighter_Human"));
    RunTo(4);
    ASSERT_TRUE(m->Shop("Buy_Pet_Horse"));
    // The fighter was bought first, so it is entry 0 of the roster.
    game::CharacterController* c = m->listPeople[0]->GetComponent<game::CharacterController>();
    ASSERT_TRUE(c);
    // Despite its name this is the straight distance from the hips, not a height, so it stays the
    // same when the rider tilts as one piece.
    auto above = [&](const engine::Ref<engine::Rigidbody2D>& part) {
        return (part->position() - c->Hip->position()).length();
    };
    // Measured before the first frame with the mount, as the rider's own shape to compare against.
    const float head = above(c->Head), chest = above(c->Chest);
    float worst = 0;
    bool rode = false;
    // 150 frames of 0.02 s, which is 3 s for the mount to reach the fighter and land. Frames
    // before the fighter is mounted are skipped, and the largest stretch of head or chest after
    // that is kept.
    for (int f = 0; f < 150; ++f) {
        world().Frame(0.02f);
        if (!c->isPetMounts) continue;
        rode = true;
        worst = std::max({worst, std::abs(above(c->Head) - head), std::abs(above(c->Chest) - chest)});
    }
    // Without this check the test would pass when nobody ever mounted, because `worst` would still
    // be 0.
    EXPECT_TRUE(rode);
    EXPECT_LT(worst, 0.5f);
}
