// The shop's roster scan and fighter tests, one table of cases: which entry gets the item and
// when the no-equipment warning shows.
#include <gtest/gtest.h>

#include "game/modes/endless/endless_shop.h"

namespace {

using game::ChooseFighter;
using game::FighterFlags;
using game::RosterEntry;
using game::ShopRow;
using game::ShopTest;
using Kind = RosterEntry::Kind;

RosterEntry Fighter(FighterFlags f = {}) { return {Kind::Fighter, f}; }
RosterEntry Gone() { return {Kind::Gone, {}}; }
// A roster entry that exists but is no fighter, such as a machine. The scan never gives it an
// item.
RosterEntry NotFighter() { return {Kind::NoFighter, {}}; }
FighterFlags Armoured() { FighterFlags f; f.isArmor = true; return f; }
FighterFlags Riding() { FighterFlags f; f.isPetMounts = true; return f; }
FighterFlags Dead() { FighterFlags f; f.dead = true; return f; }
FighterFlags Pending() { FighterFlags f; f.pending = true; return f; }

// `warns` tells whether the row may show the no-equipment warning at all. The mount and explosive
// cases turn it off.
ShopRow Row(ShopTest test, bool warns = true) {
    ShopRow r;
    r.test = test;
    r.noEquipment = warns;
    return r;
}

// The first fighter that passes the row's test gets the item, whatever comes after it. When nobody
// passes, the last entry decides the warning: it shows only if that entry is a fighter and the row
// warns. An armoured fighter alone therefore warns, but the same fighter followed by a gone entry
// or a machine does not.
TEST(EndlessShopScan, RosterCases) {
    struct Case {
        const char* what;
        std::vector<RosterEntry> roster;
        ShopRow row;
        // An index into the roster, counted from 0 with gone entries included: in "gone A, then B"
        // the fighter B is 1. It is empty when nobody can take the item.
        std::optional<size_t> chosen;
        bool warn;
    } cases[] = {
        {"empty roster", {}, Row(ShopTest::NoArmour), std::nullopt, false},
        {"one armoured fighter", {Fighter(Armoured())}, Row(ShopTest::NoArmour), std::nullopt, true},
        {"armoured, then gone", {Fighter(Armoured()), Gone()}, Row(ShopTest::NoArmour), std::nullopt, false},
        {"armoured, then a machine", {Fighter(Armoured()), NotFighter()}, Row(ShopTest::NoArmour), std::nullopt, false},
        {"A armoured, B not", {Fighter(Armoured()), Fighter()}, Row(ShopTest::NoArmour), 1, false},
        {"gone A, then B", {Gone(), Fighter()}, Row(ShopTest::NoArmour), 1, false},
        {"earlier passes, last fails", {Fighter(), Fighter(Armoured())}, Row(ShopTest::NoArmour), 0, false},
        {"mount while all ride", {Fighter(Riding()), Fighter(Riding())}, Row(ShopTest::NoMount, false), std::nullopt, false},
        {"explosive takes the first", {Gone(), Fighter(Armoured())}, Row(ShopTest::Any, false), 1, false},
        // Nobody pays for what no one can take: a dead fighter, or one whose item is still on its way.
        {"dead fighter skipped", {Fighter(Dead()), Fighter()}, Row(ShopTest::NoArmour), 1, false},
        {"only a dead fighter", {Fighter(Dead())}, Row(ShopTest::NoArmour), std::nullopt, true},
        {"pending item skipped", {Fighter(Pending()), Fighter()}, Row(ShopTest::NoArmour), 1, false},
    };
    for (const Case& c : cases) {
        const game::ScanResult r = ChooseFighter(c.roster, c.row);
        EXPECT_EQ(r.chosen, c.chosen) << c.what;
        EXPECT_EQ(r.warnNoEquipment, c.warn) << c.what;
    }
}

TEST(EndlessShopScan, FighterTests) {
    // Tells the two ranged tests apart: a shield alone blocks NoRangedNoShield but not NoRanged.
    FighterFlags shieldOnly;
    shieldOnly.isShield = true;
    FighterFlags pistol;
    pistol.isRanger = true;
    // A pistol counts as a ranged weapon but still leaves room for the power shield. Other shields
    // are refused, and a rifle, which sets only isRanger, blocks the power shield too.
    pistol.pistolInHand = true;
    FighterFlags rifle;
    rifle.isRanger = true;
    // Worn armour does not block the jet pack. Only the flags set here differ from a bare fighter,
    // so NoJetPack passes.
    FighterFlags armouredNoJet = Armoured();
    struct Case {
        const char* what;
        ShopTest test;
        FighterFlags f;
        bool passes;
    } cases[] = {
        {"shield only, three-flag ranged", ShopTest::NoRangedNoShield, shieldOnly, false},
        {"shield only, two-flag ranged", ShopTest::NoRanged, shieldOnly, true},
        {"pistol, power shield", ShopTest::PowerShieldHand, pistol, true},
        {"rifle, power shield", ShopTest::PowerShieldHand, rifle, false},
        {"pistol, other shield", ShopTest::FreeShieldHand, pistol, false},
        {"armour without jet pack, jet pack", ShopTest::NoJetPack, armouredNoJet, true},
        {"unarmed, melee", ShopTest::Unarmed, {}, true},
        {"ranged, melee", ShopTest::Unarmed, rifle, false},
    };
    // Each case calls the test directly, without a roster, so a failure here lies in the flag
    // rules and not in the scan.
    for (const Case& c : cases) EXPECT_EQ(game::PassesTest(c.test, c.f), c.passes) << c.what;
}

}  // namespace
