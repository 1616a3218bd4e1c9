// The melee weapon's own behaviour: its layer gate, the damage draws and receivers, the ice
// blade's freeze, the Katana and CrownSceptre effects, the solid hits of a broken arm, its sounds and
// its removal when nobody takes it.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "game/bodyparts/body_part.h"
#include "game/core/player_data.h"
#include "game/weapons/melee/stabbing_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::StabbingManager;

class MeleeHitsTest : public MeleeTest {
protected:
    // A held weapon goes on the left side's layer, making right-side fighters its enemies whatever
    // its name ends in. With held false it stays on its template's layer.
    StabbingManager& Weapon(const std::string& name, bool held = true) {
        engine::GameObject& o = Item(name);
        if (held) Hold(o);
        return *o.GetComponent<StabbingManager>();
    }
};

TEST_F(MeleeHitsTest, DrawsFromTheLowerBoundUpToButNotTheUpper) {
    struct Case {
        int lo, hi;
        std::set<int> allowed;
    };
    std::set<int> twenties;
    for (int d = 20; d < 30; ++d) twenties.insert(d);
    // The first case must yield each of 20 to 29 and never 30. In the second the bounds are equal,
    // which must give 30 itself and not an empty range.
    const Case cases[] = {{20, 30, twenties}, {30, 30, {30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        StabbingManager& w = Weapon("sword_L");
        w.damage_Min = c.lo;
        w.damage_Max = c.hi;
        engine::GameObject& t = Target();
        auto* part = t.AddComponent<StabTarget>();
        std::set<int> seen;
        // With ten values about equally likely, 400 draws make missing one of them practically
        // impossible, so the sets can be compared exactly.
        for (int k = 0; k < 400; ++k) w.OnTriggerEnter2D(ColliderOf(t));
        for (auto [damage, force] : part->stabs) {
            seen.insert(damage);
            EXPECT_EQ(force, w.force);
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(MeleeHitsTest, EveryReceiverOnTheTouchedObjectTakesItsOwnDraw) {
    StabbingManager& w = Weapon("sword_L");
    // The wide range makes two equal draws unlikely, so the comparison with the weapon's kept
    // damage below really tells whose draw came last.
    w.damage_Min = 1;
    w.damage_Max = 1000;
    engine::GameObject& t = Target();
    auto* part = t.AddComponent<StabTarget>();
    auto* machine = t.AddComponent<MachineTarget>();
    auto* pet = t.AddComponent<PetTarget>();
    auto* zone = t.AddComponent<PetZoneTarget>();
    auto* tower = t.AddComponent<TowerTarget>();
    w.OnTriggerEnter2D(ColliderOf(t));
    ASSERT_EQ(part->stabs.size(), 1u);
    for (const auto* hits : {&machine->hits, &pet->hits, &zone->hits, &tower->hits}) EXPECT_EQ(hits->size(), 1u);
    // The tower comes last, so the weapon keeps its draw.
    EXPECT_EQ(w.damage, tower->hits[0]);
    // Receivers on a child are not asked.
    engine::GameObject& parent = Target("parent");
    // The parent has a collider but no receiver of its own, so a search that went down into
    // children would show up as a stab here.
    engine::GameObject& child = world().CreateObject("child", &parent.transform());
    child.AddComponent<StabTarget>();
    w.OnTriggerEnter2D(ColliderOf(parent));
    EXPECT_TRUE(child.GetComponent<StabTarget>()->stabs.empty());
}

TEST_F(MeleeHitsTest, AWeaponOffTheHeldLayersHurtsNothing) {
    // The crown is included because it shows a burst on whatever it touches when held; off the
    // held layers even that must not appear.
    for (const char* name : {"sword_L", "redCrown_L"}) {
        SCOPED_TRACE(name);
        StabbingManager& w = Weapon(name, false);
        engine::GameObject& t = Target();
        auto* part = t.AddComponent<StabTarget>();
        const int effects = CountNamed("CrownSceptreBurst");
        // Both ways of hitting are tried, the overlap and the solid contact, as each needs its own
        // layer check.
        w.OnTriggerEnter2D(ColliderOf(t));
        w.OnCollisionEnter2D(Touching(t));
        EXPECT_TRUE(part->stabs.empty());
        EXPECT_EQ(CountNamed("CrownSceptreBurst"), effects);
    }
}

TEST_F(MeleeHitsTest, KatanaShowsItsEffectOnHitsOneAndTwoOfEveryNine) {
    StabbingManager& w = Weapon("katana_L");
    engine::GameObject& t = Target();
    t.AddComponent<StabTarget>();
    std::vector<int> shown;
    for (int hit = 1; hit <= 20; ++hit) {
        // No frame runs inside this loop, so earlier effects are all still there and only a rise
        // in the count marks a new one.
        const int before = CountNamed("KatanaSlash");
        w.OnTriggerEnter2D(ColliderOf(t));
        if (CountNamed("KatanaSlash") > before) shown.push_back(hit);
    }
    // The pattern restarts after nine hits: 1 and 2, then 10 and 11, then 19 and 20.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 10, 11, 19, 20}));
    // Towers neither show it nor move the count.
    const int count = w.numberEffect;
    engine::GameObject& tower = Target("tower");
    tower.AddComponent<TowerTarget>();
    w.OnTriggerEnter2D(ColliderOf(tower));
    // If towers moved the counter, striking one would shift which later hits show the effect.
    EXPECT_EQ(w.numberEffect, count);
    // The effects go by their own timer.
    Run(1.05f);
    EXPECT_EQ(CountNamed("KatanaSlash"), 0);
}

TEST_F(MeleeHitsTest, CrownSceptreShowsTwoEffectsUntilAnOverlapEndsAndTheyOutliveTheWeapon) {
    StabbingManager& w = Weapon("redCrown_L");
    engine::GameObject& ground = Target("ground");  // takes no damage; the effect shows all the same
    // Three touches with no exit between them give two bursts; the third is held back.
    for (int k = 0; k < 3; ++k) w.OnTriggerEnter2D(ColliderOf(ground));
    EXPECT_EQ(CountNamed("CrownSceptreBurst"), 2);
    // Ending the overlap allows new bursts. The first two are still alive because no frame has
    // run, so the next one makes three.
    w.OnTriggerExit2D(ColliderOf(ground));
    w.OnTriggerEnter2D(ColliderOf(ground));
    EXPECT_EQ(CountNamed("CrownSceptreBurst"), 3);
    world().Destroy(&w.gameObject());
    // The weapon is gone by now but its bursts remain. They must last longer than 0.5 s and be
    // gone by 0.9 s, so they cannot be owned by the weapon.
    Run(0.5f);
    EXPECT_EQ(CountNamed("CrownSceptreBurst"), 3);
    Run(0.4f);
    EXPECT_EQ(CountNamed("CrownSceptreBurst"), 0);
}

TEST_F(MeleeHitsTest, SolidHitsStabOnlyTheEnemySidesPartsAndTowersOfEitherSide) {
    CharacterController& right = Fighter(false);
    CharacterController& left = Fighter(true);
    StabbingManager& w = Weapon("sword_L");
    // Equal bounds take the chance out of the draw, so health must fall by exactly 40.
    w.damage_Min = w.damage_Max = 40;
    game::BodyPart& enemyPart = *CharacterController::PartOf(right.Belly);
    game::BodyPart& ownPart = *CharacterController::PartOf(left.Belly);
    // Read after both fighters have settled, so nothing from their placing is counted as the
    // weapon's damage.
    const float enemyBefore = enemyPart.health, ownBefore = ownPart.health;
    w.OnCollisionEnter2D(Touching(enemyPart.gameObject()));
    w.OnCollisionEnter2D(Touching(ownPart.gameObject()));
    EXPECT_FLOAT_EQ(enemyPart.health, enemyBefore - 40);
    EXPECT_FLOAT_EQ(ownPart.health, ownBefore);
    // Unlike body parts, towers are struck whichever side they report.
    for (bool side : {true, false}) {
        engine::GameObject& tower = Target("tower");
        tower.AddComponent<TowerTarget>()->left = side;
        w.OnCollisionEnter2D(Touching(tower));
        EXPECT_EQ(tower.GetComponent<TowerTarget>()->hits, (std::vector<int>{40}));
    }
}

TEST_F(MeleeHitsTest, IceBladeFreezesTheFighterItStabsButNotACorpseNorOnSolidHits) {
    CharacterController& victim = Fighter(false);
    StabbingManager& ice = Weapon("ice_L");
    engine::GameObject& part = CharacterController::PartOf(victim.Belly)->gameObject();
    // The solid hit comes first, since after the overlap's freeze the flag would already be set
    // and prove nothing.
    ice.OnCollisionEnter2D(Touching(part));
    EXPECT_FALSE(victim.isIce);
    ice.OnTriggerEnter2D(*part.GetComponent<engine::Collider2D>());
    EXPECT_TRUE(victim.isIce);

    CharacterController& corpse = Fighter(false, 0, 20);
    // Dies before the touch; its part still has a collider and can be struck, so the freeze itself
    // has to check for death.
    corpse.Die();
    engine::GameObject& dead = CharacterController::PartOf(corpse.Belly)->gameObject();
    ice.OnTriggerEnter2D(*dead.GetComponent<engine::Collider2D>());
    EXPECT_FALSE(corpse.isIce);
}

TEST_F(MeleeHitsTest, SwingSoundNeedsTheWeaponsSoundAndTheSetting) {
    // Loads the sounds first, so that silence below comes from the setting or the weapon and not
    // from a missing sound.
    engine::SoundLibrary::Current().LoadSynthFile(fighter_test::DataDir() + "/sounds.json");
    StabbingManager& w = Weapon("sword_L");
    engine::AudioSource* audio = w.audio.get();
    ASSERT_NE(audio, nullptr);
    game::PlayerData::SetSoundOn(false);
    w.StabAudioAttack();
    EXPECT_FALSE(audio->isPlaying());
    game::PlayerData::SetSoundOn(true);
    w.StabAudioAttack();
    EXPECT_TRUE(audio->isPlaying());
    w.StabAudioOff();
    EXPECT_FALSE(audio->isPlaying());
    // The setting is still on, so the silence here shows that StabAudioOff lasts: it mutes later
    // swings as well as stopping the current sound.
    w.StabAudioAttack();
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(MeleeHitsTest, AWeaponNobodyTakesIsGoneAfterTenSecondsATakenOneStays) {
    // Held through a Ref so its removal can be seen; the two axes lie 60 units apart, out of each
    // other's way.
    engine::Ref<engine::GameObject> free = &Item("axe_L", {-30, 40});
    engine::GameObject& taken = Item("axe_R", {30, 40});
    Run(1);
    // Marked as taken one second after it was made, so the flag must be looked at later than at
    // creation.
    taken.GetComponent<StabbingManager>()->isPicked = true;
    // The free axe is now 9.9 s old and must still be there; 0.2 s later, at 10.1 s, it must be
    // gone.
    Run(8.9f);
    EXPECT_TRUE(free);
    Run(0.2f);
    EXPECT_FALSE(free);
    EXPECT_FALSE(taken.destroyMarked());
}

}  // namespace
}  // namespace melee_test
