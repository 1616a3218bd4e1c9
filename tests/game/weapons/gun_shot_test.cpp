// The gun shot on contact: which receivers take damage, pushes, lifetimes and removal by kind,
// blasts, fire and shock.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/gun_shot.h"

namespace weapons_test {
namespace {

using game::GunShot;

// Builds shots and bare targets, calls the shot's contact handlers on them directly, then reads
// the results from the receivers' hit lists, the shot's own fields and counts of effect objects by
// name. Shots come from one builder that spaces them out, so none touches another by accident.
// Damage and pushes are partly random, so the checks use ranges except where the outcome is fixed.
// Removal is seen either as a mark straight after a contact or, for lifetimes, by letting the
// world run.
class GunShotTest : public WeaponsTest {
protected:
    // A shot made inactive, set up, then switched on, as a template copy would be.
    GunShot& Shot(int lo = 10, int hi = 20, int force = 2000, std::function<void(GunShot&)> setup = {}) {
        engine::GameObject& o = world().CreateObject("shot");
        o.SetActive(false);
        o.transform().SetPosition(engine::Vec3{static_cast<float>(made_++) * 3, 100, 0});  // away from all
        o.AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
        o.AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
        auto* b = o.AddComponent<GunShot>();
        b->damage_Min = lo;
        b->damage_Max = hi;
        b->force = force;
        // Runs while the object is still inactive, so the kind is already set when the shot is
        // switched on. The lifetime test passes its flags this way; tests that look only at
        // contacts may set them on the returned shot.
        if (setup) setup(*b);
        o.SetActive(true);
        return *b;
    }
    engine::GameObject& Target(const char* tag = "Untagged") {
        engine::GameObject& o = world().CreateObject("target");
        o.SetTag(tag);
        o.transform().SetPosition(engine::Vec3{-50, 80, 0});
        return o;
    }
    // Marked objects are skipped because they can still be in the world's list until a later
    // frame. The cast is there only to reach the world from a const method.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& o : const_cast<GunShotTest*>(this)->world().objects())
            if (o->name() == name && !o->destroyMarked()) ++n;
        return n;
    }
    // No physics step is involved, so one shot can strike the same target many times without
    // moving.
    void Hit(GunShot& b, engine::GameObject& target) { b.OnCollisionEnter2D(Touching(target)); }
    int made_ = 0;
};

enum class Kind { Plain, Machine, Flame, Magic, Rocket, Toilet };

struct ReceiverCase {
    Kind kind;
    bool tower, part, machine, pet, zone;
    int expectedHits;  // damage calls in all
    bool removedAtOnce;
    int blasts;
};

TEST_F(GunShotTest, EveryReceiverOnTheTouchedObjectTakesItsOwnDamageAndTheShotLeavesByItsKind) {
    // For example, the first rocket row has a tower, a part and a machine: three damage calls and
    // three blasts. The second has a pet and a pet zone: two damage calls but no blast. A flame
    // shot outlives a part yet goes at once on a pet zone.
    const ReceiverCase cases[] = {
        {Kind::Plain, false, true, false, false, false, 1, true, 0},
        {Kind::Plain, true, true, true, true, false, 4, true, 0},
        {Kind::Plain, false, false, false, false, false, 0, true, 0},
        {Kind::Machine, false, true, false, false, false, 1, false, 0},
        {Kind::Flame, false, true, false, false, false, 1, false, 0},
        {Kind::Flame, false, false, false, false, true, 1, true, 0},
        {Kind::Magic, false, true, false, false, false, 1, true, 0},
        {Kind::Rocket, true, true, true, false, false, 3, true, 3},
        {Kind::Rocket, false, false, false, true, true, 2, true, 0},
        {Kind::Toilet, false, false, false, false, false, 0, true, 1},
    };
    for (const ReceiverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " receivers " << c.tower << c.part
                                        << c.machine << c.pet << c.zone);
        GunShot& b = Shot();
        b.isMachine = c.kind == Kind::Machine;
        b.isFlame = c.kind == Kind::Flame;
        b.isMagic = c.kind == Kind::Magic;
        b.isRocket = c.kind == Kind::Rocket;
        b.isToilet = c.kind == Kind::Toilet;
        // Every kind gets the blast effect, so a count of zero shows that the kind or receiver
        // made none, not that the effect was unset.
        b.effectRock.name = "ShotBlast";
        b.effectRock.target = &world().templates().Get("ShotBlast");
        engine::GameObject& t = Target();
        // An entry stays null where the case lacks that receiver. The part is kept apart because
        // its hits are records of damage and force, not plain ints.
        std::vector<int>* lists[4] = {};
        if (c.tower) lists[0] = &t.AddComponent<TowerReceiver>()->hits;
        PartReceiver* part = c.part ? t.AddComponent<PartReceiver>() : nullptr;
        if (c.machine) lists[1] = &t.AddComponent<MachineReceiver>()->hits;
        if (c.pet) lists[2] = &t.AddComponent<PetReceiver>()->hits;
        if (c.zone) lists[3] = &t.AddComponent<PetZoneReceiver>()->hits;
        // Blasts of earlier cases may still be about, so only the increase is compared.
        const int blastsBefore = Count("ShotBlast");

        Hit(b, t);
        int hits = part ? static_cast<int>(part->hits.size()) : 0;
        for (auto* l : lists)
            if (l) {
                hits += static_cast<int>(l->size());
                for (int d : *l) EXPECT_TRUE(d >= 10 && d < 20) << d;
            }
        EXPECT_EQ(hits, c.expectedHits);
        // The shot is only marked at this point, so it can still be read; the frame that may
        // remove it comes after the checks.
        EXPECT_EQ(b.gameObject().destroyMarked(), c.removedAtOnce);
        EXPECT_EQ(Count("ShotBlast") - blastsBefore, c.blasts);
        world().Frame(kFrame);
    }
}

TEST_F(GunShotTest, DamageIsDrawnFromTheHalfOpenRangeAndPushesOnAboutHalfTheHits) {
    engine::GameObject& t = Target();
    auto* part = t.AddComponent<PartReceiver>();
    GunShot& b = Shot(5, 10, 2000);
    b.isFlame = true;  // lives through its contacts
    for (int k = 0; k < 400; ++k) Hit(b, t);
    int pushes = 0;
    for (const auto& h : part->hits) {
        EXPECT_TRUE(h.damage >= 5 && h.damage < 10) << h.damage;
        EXPECT_TRUE(h.force == 0 || h.force == 2000);
        pushes += h.force != 0;
    }
    // With an even chance, 400 hits give 200 pushes on average with a standard deviation of 10, so
    // both limits lie six deviations out and a chance failure is very unlikely.
    EXPECT_GT(pushes, 140);
    EXPECT_LT(pushes, 260);

    // Equal limits leave the half-open range empty; the damage is then the limit itself.
    GunShot& exact = Shot(25, 25);
    exact.isFlame = true;
    Hit(exact, t);
    EXPECT_EQ(part->hits.back().damage, 25);
}

TEST_F(GunShotTest, ArmourLowersTheShotsPushForGoodWithoutOverflowing) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    c.isArmor = true;
    engine::GameObject& torso = c.Chest->gameObject();
    GunShot& b = Shot(1, 2, 2000);
    b.isFlame = true;
    Hit(b, torso);
    // Each armoured contact takes 3000 off the shot's own force: 2000 becomes -1000, and after
    // five contacts -13000.
    EXPECT_EQ(b.force, -1000);
    for (int k = 0; k < 4; ++k) Hit(b, torso);
    EXPECT_EQ(b.force, 2000 - 5 * 3000);

    // Taking 3000 from INT_MIN + 1000 would pass the lowest int by 2000, so the force has to stop
    // at INT_MIN.
    GunShot& low = Shot(1, 2, INT_MIN + 1000);
    low.isFlame = true;
    Hit(low, torso);
    EXPECT_EQ(low.force, INT_MIN);
}

TEST_F(GunShotTest, LifetimesByKind) {
    GunShot& plain = Shot();
    GunShot& handgun = Shot(10, 20, 0, [](GunShot& b) { b.isHandgun = true; });
    GunShot& flame = Shot(10, 20, 0, [](GunShot& b) {
        b.isFlame = true;
        b.flameLifetime = 1;
    });
    GunShot& machine = Shot(10, 20, 0, [](GunShot& b) { b.isMachine = true; });
    // These references turn false once their object is destroyed, whereas the plain ones above
    // would dangle after the runs below.
    engine::Ref<engine::GameObject> p = &plain.gameObject(), h = &handgun.gameObject(), f = &flame.gameObject(),
                                    m = &machine.gameObject();
    // The checks fall at 0.7, 1.2 and 4.2 seconds: the handgun shot is gone by the first, the
    // one-second flame by the second and the plain shot by the third.
    Run(0.7f);
    EXPECT_FALSE(h);
    EXPECT_TRUE(f && p);
    Run(0.5f);
    EXPECT_FALSE(f);  // flame shots no longer pile up
    Run(3.0f);
    EXPECT_FALSE(p);
    EXPECT_TRUE(m);  // a machine shot waits for its first contact

    engine::GameObject& t = Target();
    Hit(*m->GetComponent<GunShot>(), t);
    Hit(*m->GetComponent<GunShot>(), t);
    Run(2.9f);
    EXPECT_TRUE(m);
    Run(0.2f);
    EXPECT_FALSE(m);
}

TEST_F(GunShotTest, TriggerOverlapHurtsOnlyPets) {
    GunShot& b = Shot();
    engine::GameObject& other = Target();
    auto* c = other.AddComponent<engine::CircleCollider2D>();
    b.OnTriggerEnter2D(*c);
    EXPECT_FALSE(b.gameObject().destroyMarked());
    // The same collider is reported again, so the added receiver alone accounts for the damage and
    // the removal.
    auto* pet = other.AddComponent<PetReceiver>();
    b.OnTriggerEnter2D(*c);
    EXPECT_EQ(pet->hits.size(), 1u);
    EXPECT_TRUE(b.gameObject().destroyMarked());
}

TEST_F(GunShotTest, MolotovSetsAFighterAlightOnceAndTeslaShocks) {
    game::CharacterController& c = Place(0, false, 0);
    Run(0.1f);
    GunShot& first = Shot(5, 6, 0);
    first.isMolotov = true;
    first.effectMolotov.name = "FireBurn";
    first.effectMolotov.target = &world().templates().Get("FireBurn");
    Hit(first, c.Belly->gameObject());
    EXPECT_TRUE(c.isFire);
    EXPECT_EQ(Count("FireBurn"), 4);
    GunShot& second = Shot(5, 6, 0);
    second.isMolotov = true;
    // The second shot carries a working effect too, so the count staying at four is due to the
    // fighter already burning.
    second.effectMolotov = first.effectMolotov;
    Hit(second, c.Head->gameObject());
    EXPECT_EQ(Count("FireBurn"), 4);

    // Unset effects are skipped.
    GunShot& bare = Shot();
    bare.isRocket = bare.isToilet = bare.isMolotov = true;
    // Puts the fire out first, so that the molotov contact isn't passed over as a repeat before it
    // meets the unset effect.
    c.isFire = false;
    Hit(bare, c.Hip->gameObject());

    engine::GameObject& spark = world().CreateObject("spark");
    spark.SetActive(false);
    // The spark belongs to the chest part, the one the tesla shot strikes, and starts switched off
    // so that the contact must turn it on.
    game::CharacterController::PartOf(c.Chest)->shockEffect = &spark;
    GunShot& tesla = Shot();
    tesla.isTesla = true;
    Hit(tesla, c.Chest->gameObject());
    EXPECT_TRUE(spark.activeSelf());
}

TEST_F(GunShotTest, HitEffectOnlyOnTheHitEffectTag) {
    GunShot& b = Shot();
    b.effect.name = "ShotSpark";
    b.effect.target = &world().templates().Get("ShotSpark");
    Hit(b, Target());
    EXPECT_EQ(Count("ShotSpark"), 0);
    GunShot& g = Shot();
    g.effect = b.effect;
    Hit(g, Target(GunShot::HitEffectTag()));
    EXPECT_EQ(Count("ShotSpark"), 1);
    Run(1.1f);
    EXPECT_EQ(Count("ShotSpark"), 0);
}

}  // namespace
}  // namespace weapons_test
