/*
 * Turns the shop's JSON rows into checked ShopRow values and picks the roster fighter a purchase
 * goes to. Load passes each element through ReadRow, refuses repeated operations and buttons, and
 * hands the list to FromRows; a fault leaves through FailData with the path and the field. For a
 * purchase, FlagsOf takes a snapshot of one fighter's equipment, and ChooseFighter runs PassesTest
 * over such snapshots in roster order. Load does not make its result current: Current stays null
 * until SetCurrent is called.
 */
#include "game/modes/endless/endless_shop.h"

#include <set>

#include "game/core/data_file.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/firearms/ranged_manager.h"

namespace game {

namespace {

// Borrowed, not owned: a shop passed to SetCurrent has to outlive its time as the current one, or
// be replaced first.
const EndlessShop* g_current = nullptr;

// The spellings a row's "test" may use. A new ShopTest needs an entry here, or no row can name it,
// and a case in PassesTest, or it fails for everyone.
const std::pair<const char*, ShopTest> kTests[] = {
    {"any", ShopTest::Any},
    {"unarmed", ShopTest::Unarmed},
    {"noRangedNoShield", ShopTest::NoRangedNoShield},
    {"noRanged", ShopTest::NoRanged},
    {"noArmour", ShopTest::NoArmour},
    {"freeShieldHand", ShopTest::FreeShieldHand},
    {"powerShieldHand", ShopTest::PowerShieldHand},
    {"noJetPack", ShopTest::NoJetPack},
    {"noBomb", ShopTest::NoBomb},
    {"noMount", ShopTest::NoMount},
};

// An empty result means the optional member was left out. A member that is present must be
// non-empty text even when it is optional, so "reward": "" is an error and not a way to say none.
std::string Text(const nlohmann::json& row, const char* key, const std::string& path, const std::string& where,
                 bool required = true) {
    const nlohmann::json& v = MemberOrNull(row, key);
    if (v.is_null() && !required) return {};
    if (!v.is_string() || v.get<std::string>().empty()) FailData(path, where + "." + key, "expected a name");
    return v.get<std::string>();
}

// Null gives the default range 0 to 0, which used() reports as no offset. {"whole": [-2, 3]} gives
// whole = true, lo = -2, hi = 3.
ShopOffset Offset(const nlohmann::json& v, const std::string& path, const std::string& field) {
    ShopOffset o;
    if (v.is_null()) return o;
    // Exactly one key is allowed, which is why begin() below can stand for whichever of the two
    // was given.
    if (!v.is_object() || v.size() != 1 || (!v.contains("whole") && !v.contains("real")))
        FailData(path, field, "expected {\"whole\": [lo, hi]} or {\"real\": [lo, hi]}");
    o.whole = v.contains("whole");
    const nlohmann::json& r = v.begin().value();
    const std::string at = field + "." + v.begin().key();
    if (!r.is_array() || r.size() != 2) FailData(path, at, "expected [lo, hi]");
    o.lo = ReadDataNumber<float>(r[0], engine::range::Between(-20, 20), path, at + "[0]");
    o.hi = ReadDataNumber<float>(r[1], engine::range::Between(-20, 20), path, at + "[1]");
    // Equal bounds pass and pin the offset to one value, as [1, 1] does.
    if (o.hi < o.lo) FailData(path, at, "the first bound is above the second");
    return o;
}

using NameCheck = std::function<bool(const std::string&)>;

// Checks run in field order and the first fault ends the reading, so a file with several faults
// reports one at a time. Members left out keep the defaults of ShopRow.
ShopRow ReadRow(const nlohmann::json& j, const std::string& path, const std::string& where, const NameCheck& isTemplate,
                const NameCheck& isButton, const NameCheck& isLeft) {
    if (!j.is_object()) FailData(path, where, "expected an object");
    CheckKeys(j, {"op", "button", "template", "at", "test", "noCharacter", "noEquipment", "as", "offset", "reward"}, path,
              where);
    ShopRow row;
    row.op = Text(j, "op", path, where);
    row.button = Text(j, "button", path, where);
    // An empty std::function converts to false, so a caller that passes no check skips it; the
    // same holds for isTemplate and isLeft below.
    if (isButton && !isButton(row.button)) FailData(path, where + ".button", "no drawer item \"" + row.button + "\"");
    row.templateName = Text(j, "template", path, where);
    if (isTemplate && !isTemplate(row.templateName))
        FailData(path, where + ".template", "no item table field \"" + row.templateName + "\"");
    if (isLeft && !isLeft(row.templateName))
        FailData(path, where + ".template", "\"" + row.templateName + "\" is a red-side template; the shop sells to blue");
    const std::string at = Text(j, "at", path, where);
    // The comma makes both assignments one statement under the if. A spawn-point row is therefore
    // a unit without saying so, while a fighter row has to ask for it with "as": "unit".
    if (at == "spawnPoint") row.place = ShopPlace::SpawnPoint, row.asUnit = true;
    else if (at == "fighter") row.place = ShopPlace::Fighter;
    else FailData(path, where + ".at", "expected \"spawnPoint\" or \"fighter\"");
    // The test, the warnings, "as" and the offset are read for fighter rows alone; a spawn-point
    // row keeps their defaults.
    if (row.place == ShopPlace::Fighter) {
        const std::string test = Text(j, "test", path, where);
        bool known = false;
        for (const auto& [name, t] : kTests)
            if (test == name) row.test = t, known = true;
        if (!known) FailData(path, where + ".test", "unknown fighter test \"" + test + "\"");
        const std::string warn = Text(j, "noCharacter", path, where, false);
        if (warn == "before") row.noCharacter = ShopWarn::BeforeScan;
        else if (warn == "after") row.noCharacter = ShopWarn::AfterFruitlessScan;
        else if (!warn.empty()) FailData(path, where + ".noCharacter", "expected \"before\" or \"after\"");
        const nlohmann::json& eq = MemberOrNull(j, "noEquipment");
        if (!eq.is_null() && !eq.is_boolean()) FailData(path, where + ".noEquipment", "expected true or false");
        // The type is asked again because null passed the check above, and get<bool>() on null
        // would throw the JSON library's own error instead of meaning false.
        row.noEquipment = eq.is_boolean() && eq.get<bool>();
        const std::string as = Text(j, "as", path, where, false);
        if (as == "unit") row.asUnit = true;
        else if (!as.empty() && as != "item") FailData(path, where + ".as", "expected \"unit\" or \"item\"");
        const nlohmann::json& off = MemberOrNull(j, "offset");
        if (!off.is_null() && !off.is_object()) FailData(path, where + ".offset", "expected {\"x\": ..., \"y\": ...}");
        CheckKeys(off, {"x", "y"}, path, where + ".offset");
        row.dx = Offset(MemberOrNull(off, "x"), path, where + ".offset.x");
        row.dy = Offset(MemberOrNull(off, "y"), path, where + ".offset.y");
    }
    const std::string reward = Text(j, "reward", path, where, false);
    if (!reward.empty()) {
        row.reward = RewardItemFromId(reward);
        // An unknown id has to stop here: an empty reward also stands for a row without a lock, so
        // the mistake would otherwise unlock the row.
        if (!row.reward) FailData(path, where + ".reward", "unknown reward lock \"" + reward + "\"");
    }
    return row;
}

}  // namespace

EndlessShop EndlessShop::Load(const std::string& path, const NameCheck& isTemplate, const NameCheck& isButton,
                              const NameCheck& isLeft) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        CheckKeys(doc, {"rows"}, path, "");
        const nlohmann::json& rows = MemberOrNull(doc, "rows");
        if (!rows.is_array() || rows.empty()) FailData(path, "rows", "expected a list of shop rows");
        std::vector<ShopRow> out;
        std::set<std::string> ops, buttons;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string where = "rows[" + std::to_string(i) + "]";
            ShopRow row = ReadRow(rows[i], path, where, isTemplate, isButton, isLeft);
            // insert reports false in second when the name is already there. FindOp and ForButton
            // return the first match, so a repeated row could never be reached through them.
            if (!ops.insert(row.op).second) FailData(path, where + ".op", "\"" + row.op + "\" is sold twice");
            if (!buttons.insert(row.button).second)
                FailData(path, where + ".button", "\"" + row.button + "\" carries two shop rows");
            out.push_back(std::move(row));
        }
        return FromRows(std::move(out));
    });
}

// Takes the rows as they are. Uniqueness is checked in Load, so a caller that builds rows directly
// answers for it.
EndlessShop EndlessShop::FromRows(std::vector<ShopRow> rows) {
    EndlessShop s;
    s.rows_ = std::move(rows);
    return s;
}

// The result points into rows_, so it is valid only while this shop lives and its rows are not
// replaced; null means no such operation.
const ShopRow* EndlessShop::FindOp(const std::string& op) const {
    for (const ShopRow& r : rows_)
        if (r.op == op) return &r;
    return nullptr;
}

const ShopRow* EndlessShop::ForButton(const std::string& handler) const {
    for (const ShopRow& r : rows_)
        if (r.button == handler) return &r;
    return nullptr;
}

const EndlessShop* EndlessShop::Current() { return g_current; }
void EndlessShop::SetCurrent(const EndlessShop* shop) { g_current = shop; }

// Judges equipment alone. The dead and pending flags are not looked at here, so a caller that
// skips ChooseFighter has to test them itself.
bool PassesTest(ShopTest test, const FighterFlags& f) {
    switch (test) {
        case ShopTest::Any: return true;
        case ShopTest::Unarmed: return !f.isStabbing && !f.isRanger;
        case ShopTest::NoRangedNoShield: return !f.isRanger && !f.isStabbing && !f.isShield;
        // A melee flag fails this test too, not just a ranged one; a shield does not matter,
        // unlike in the case above.
        case ShopTest::NoRanged: return !f.isRanger && !f.isStabbing;
        case ShopTest::NoArmour: return !f.isArmor;
        case ShopTest::FreeShieldHand: return !f.isShield && !f.isRanger;
        // A ranged fighter passes only with a pistol: isRanger with pistolInHand is accepted,
        // isRanger alone is refused, and a shield already carried refuses both.
        case ShopTest::PowerShieldHand: return !f.isShield && (!f.isRanger || f.pistolInHand);
        case ShopTest::NoJetPack: return !f.isJetPack;
        case ShopTest::NoBomb: return !f.isBomb;
        case ShopTest::NoMount: return !f.isPetMounts;
    }
    // Reached only by a value outside the enumeration, which then admits nobody.
    return false;
}

// Copies the flags as they are now, so the result goes stale once the fighter picks something up
// or dies. pending is not known to the controller and stays false; the caller has to fill it in.
FighterFlags FlagsOf(const CharacterController& c) {
    FighterFlags f;
    f.isStabbing = c.isStabbing;
    f.isRanger = c.isRanger;
    f.isShield = c.isShield;
    f.isArmor = c.isArmor;
    f.isBomb = c.isBomb;
    f.isJetPack = c.isJetPack;
    f.isPetMounts = c.isPetMounts;
    f.dead = c.isDie;
    // A ranged flag without a held item (the prism, the book) admits no power shield.
    if (engine::GameObject* held = c.ranged.get())
        if (const auto* gun = held->GetComponent<RangedManager>())
            f.pistolInHand = gun->itemTypeRanged == RangedItemType::Pistol;
    return f;
}

// The first fighter in roster order wins, not the nearest or the healthiest. An empty roster gives
// no choice and no warning.
ScanResult ChooseFighter(const std::vector<RosterEntry>& roster, const ShopRow& row) {
    ScanResult r;
    for (size_t i = 0; i < roster.size(); ++i) {
        const RosterEntry& e = roster[i];
        // Skipped before the warning line is reached, so a roster that ends in a Gone or NoFighter
        // entry gives no equipment warning even if every fighter before it failed.
        if (e.kind != RosterEntry::Kind::Fighter) continue;
        if (!e.flags.dead && !e.flags.pending && PassesTest(row.test, e.flags)) {
            r.chosen = i;
            return r;
        }
        // With three fighters that all fail, only i = 2 sets the warning. A last fighter who is
        // dead or pending counts as failing too; one who passes has already returned above.
        if (i + 1 == roster.size() && row.noEquipment) r.warnNoEquipment = true;
    }
    return r;
}

}  // namespace game
