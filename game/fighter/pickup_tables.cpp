/*
 * Turns the two designer JSON files into a PickupTables value and answers the small questions its
 * rows pose. Load hands each parsed document to ReadMelee or ReadSuits, which walk it through a
 * Reader that checks shape, names and ranges, and stops at the first bad field. Keys naming a kind
 * are checked both ways: an unknown one is refused by ForEachKind, a missing one by RequireAll.
 * The finished tables sit in one process-wide slot, which Current fills on first use and
 * SetCurrent overwrites.
 */
#include "game/fighter/pickup_tables.h"

#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "game/core/data_file.h"
#include "game/core/data_ranges.h"
#include "game/fighter/character_controller.h"

namespace game {

using nlohmann::json;

// The first flag that matches wins, so a fighter with both isAndroid and isRagdoll set walks at
// the robot speed. The human speed also serves isBone.
float WalkSpeeds::For(const CharacterController& c, float current) const {
    if (c.isAndroid) return robot;
    if (c.isBamboo) return bamboo;
    if (c.isRagdoll || c.isBone) return human;
    return current;
}

// Facing mirrors x alone: with a = {0.1, 0.2}, a fighter facing left gets {-0.1, 0.2}. Side
// ignores the facing and takes the whole pair of the team, so nothing is mirrored there.
engine::Vec2 PieceOffset::At(bool faceRight, bool leftTeam) const {
    switch (mode) {
        case Mode::Fixed: return a;
        case Mode::Facing: return faceRight ? a : engine::Vec2{-a.x, a.y};
        case Mode::Side: return leftTeam ? a : b;
    }
    // Reached only if mode holds a value outside the three enumerators.
    return a;
}

namespace {

// The body parts a suit may cover, in the order pieces are put on, with their table suffixes.
struct PartSlot {
    const char* group;   // key in the suit's "parts"
    const char* name;    // key in "suffix"
    const char* suffix;  // default armour-table suffix
    // A pointer to member, not a body: one table serves every fighter, and the part is looked up
    // on the fighter concerned later.
    PartBody part;
};
// A group may fill two slots: "UpLeg" in a suit yields a left and a right piece that share one
// offset. This order, not the order of keys in the JSON, decides the order of SuitRow::pieces.
const PartSlot kSlots[] = {
    {"Head", "Head", "Head", &CharacterController::Head},
    {"UpHand", "UpHandLeft", "UpHandLeft", &CharacterController::UpHandLeft},
    {"UpHand", "UpHandRight", "UpHandRight", &CharacterController::UpHandRight},
    {"LowerHand", "LowerHandLeft", "LowerHandLeft", &CharacterController::LowerHandLeft},
    {"LowerHand", "LowerHandRight", "LowerHandRight", &CharacterController::LowerHandRight},
    {"Chest", "Chest", "Chest", &CharacterController::Chest},
    {"Belly", "Belly", "Belly", &CharacterController::Belly},
    {"Hip", "Hip", "Hip", &CharacterController::Hip},
    {"UpLeg", "UpLegLeft", "UpLegLeft", &CharacterController::UpLegLeft},
    {"UpLeg", "UpLegRight", "UpLegRight", &CharacterController::UpLegRight},
    {"LowerLeg", "LowerLegLeft", "LowerLegLeft", &CharacterController::LowerLegLeft},
    {"LowerLeg", "LowerLegRight", "LowerLegRight", &CharacterController::LowerLegRight},
};
// Keep in step with the groups in kSlots. A group named only there would be refused as "not a body
// part"; one named only here would pass the check and yield no piece.
const char* const kGroups[] = {"Head", "UpHand", "LowerHand", "Chest", "Belly", "Hip", "UpLeg", "LowerLeg"};

using ranges::kGravityScale, ranges::kPace, ranges::kPieceOffset, ranges::kReach, ranges::kWalkSpeed;
// How far below its lower arm a piece or shield hangs.
constexpr engine::NumberRange kDrop = engine::range::Between(0, 10);

// Carries the file path through the parsing, so that every failure can name the file as well as
// the dotted field. The field strings passed along serve error messages only.
struct Reader {
    std::string path;

    // Being noreturn, it lets callers use a value straight after its check and lets Grip end
    // without a return.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const { FailData(path, field, what); }

    // An empty field means the top of the document, so a missing key is reported as "kinds" there
    // but as "shields.x.piece" inside an entry x. The result refers into parent and is valid only
    // while the document lives.
    const json& Member(const json& parent, const std::string& key, const std::string& field) const {
        if (!parent.is_object()) Fail(field, "expected an object");
        auto it = parent.find(key);
        if (it == parent.end()) Fail(field.empty() ? key : field + "." + key, "missing");
        return *it;
    }
    float Number(const json& j, const std::string& field, const engine::NumberRange& r) const {
        return ReadDataNumber<float>(j, r, path, field);
    }
    std::optional<float> OptionalNumber(const json& parent, const char* key, const std::string& field,
                                        const engine::NumberRange& r) const {
        // The test must come first, since indexing a const json object with an absent key is
        // undefined. A key that is present but null does not count as absent and goes on to
        // Number.
        if (!parent.contains(key)) return std::nullopt;
        return Number(parent[key], field + "." + key, r);
    }
    std::string Text(const json& j, const std::string& field) const {
        if (!j.is_string()) Fail(field, "expected a text, got " + engine::JsonExcerpt(j));
        return j.get<std::string>();
    }
    engine::Vec2 Pair(const json& j, const std::string& field) const {
        if (!j.is_array() || j.size() != 2) Fail(field, "expected [x, y], got " + engine::JsonExcerpt(j));
        return {Number(j[0], field + "[0]", kPieceOffset), Number(j[1], field + "[1]", kPieceOffset)};
    }
    // All three speeds or none: an entry without "walk" gives nullopt, and a list of any other
    // length is refused rather than padded with zeros.
    std::optional<WalkSpeeds> Walk(const json& parent, const std::string& field) const {
        if (!parent.contains("walk")) return std::nullopt;
        const json& w = parent["walk"];
        const std::string f = field + ".walk";
        if (!w.is_array() || w.size() != 3) Fail(f, "expected [robot, bamboo, human], got " + engine::JsonExcerpt(w));
        return WalkSpeeds{Number(w[0], f + "[0]", kWalkSpeed), Number(w[1], f + "[1]", kWalkSpeed),
                          Number(w[2], f + "[2]", kWalkSpeed)};
    }
    // The shape of the JSON picks the mode: a bare pair stays Fixed, while the one-key objects
    // select Facing or Side. The size test refuses an object that has both keys or an extra one,
    // so there is never a question of which applies. Only Side fills b.
    PieceOffset Offset(const json& j, const std::string& field) const {
        PieceOffset o;
        if (j.is_array()) {
            o.a = Pair(j, field);
        } else if (j.is_object() && j.contains("facing") && j.size() == 1) {
            o.mode = PieceOffset::Mode::Facing;
            o.a = Pair(j["facing"], field + ".facing");
        } else if (j.is_object() && j.contains("side") && j.size() == 1) {
            o.mode = PieceOffset::Mode::Side;
            const json& s = j["side"];
            o.a = Pair(Member(s, "left", field + ".side"), field + ".side.left");
            o.b = Pair(Member(s, "right", field + ".side"), field + ".side.right");
        } else {
            Fail(field, "expected [x, y], {\"facing\": [x, y]} or {\"side\": {...}}, got " + engine::JsonExcerpt(j));
        }
        return o;
    }
    // Every key of `object` names a value of E, and every value of E that must be there is.
    template <class E, size_t N>
    void ForEachKind(const json& object, const std::string& field, std::array<bool, N>* seen, auto&& each) const {
        if (!object.is_object()) Fail(field, "expected an object");
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const auto& [name, value] : engine::EnumNames<E>::values)
                if (name == it.key()) {
                    known = true;
                    // The enum value is used as an index, so N has to be larger than the highest
                    // value listed in EnumNames<E>.
                    if (seen) (*seen)[static_cast<size_t>(value)] = true;
                    each(value, it.value(), field + "." + it.key());
                }
            // A misspelt kind stops the load here instead of being skipped, even where the caller
            // passes no seen array.
            if (!known) Fail(field + "." + it.key(), "not a kind");
        }
    }
};

// Runs after ForEachKind has filled seen. The needed predicate exempts values that may be absent,
// and the first gap in EnumNames order is the one reported.
template <class E, size_t N>
void RequireAll(const Reader& r, const std::array<bool, N>& seen, const std::string& field, auto&& needed) {
    for (const auto& [name, value] : engine::EnumNames<E>::values)
        if (needed(value) && !seen[static_cast<size_t>(value)]) r.Fail(field + "." + std::string(name), "missing");
}

// The match is exact and case-sensitive, so "One" fails just as an unknown word does.
MeleeGrip Grip(const Reader& r, const json& j, const std::string& field) {
    const std::string g = r.Text(j, field);
    if (g == "none") return MeleeGrip::None;
    if (g == "one") return MeleeGrip::OneHand;
    if (g == "two") return MeleeGrip::TwoHands;
    if (g == "pieces") return MeleeGrip::Pieces;
    r.Fail(field, "expected none, one, two or pieces, got \"" + g + "\"");
}

// Rows are written straight into t, so a failure midway leaves it partly filled. Load keeps t
// local for that reason: the half-read tables are dropped with the exception.
void ReadMelee(PickupTables& t, const std::string& path, const json& doc) {
    Reader r{path};
    std::array<bool, kStabbingKindCount> seen{};
    r.ForEachKind<StabbingItemType>(r.Member(doc, "kinds", ""), "kinds", &seen,
                                    [&](StabbingItemType k, const json& j, const std::string& f) {
        MeleeKindRow& row = t.melee[static_cast<size_t>(k)];
        row.grip = Grip(r, r.Member(j, "grip", f), f + ".grip");
        if (j.contains("arms")) {
            const json& a = j["arms"];
            // The word is shorthand for the pair {itemGravity 1, armMass 0.8}. The object form may
            // give either value alone, and without "arms" both stay empty.
            if (a == "standard") {
                row.itemGravity = 1;
                row.armMass = 0.8f;
            } else if (a.is_object()) {
                row.itemGravity = r.OptionalNumber(a, "itemGravity", f + ".arms", kGravityScale);
                row.armMass = r.OptionalNumber(a, "armMass", f + ".arms", engine::range::kPositive);
            } else {
                r.Fail(f + ".arms", "expected \"standard\" or {itemGravity, armMass}");
            }
        }
        row.reach = r.OptionalNumber(j, "reach", f, kReach);
        row.pace = r.OptionalNumber(j, "pace", f, kPace);
        row.walk = r.Walk(j, f);
        row.itemAnimator = j.value("itemAnimator", false);
        // "pieces" is required for this grip and not looked at for the others. The right piece
        // must be a text; null for the left keeps leftPiece empty, which stands for no piece.
        if (row.grip == MeleeGrip::Pieces) {
            const json& p = r.Member(j, "pieces", f);
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !(p[1].is_string() || p[1].is_null()))
                r.Fail(f + ".pieces", "expected [right arm piece, left arm piece or null]");
            row.rightPiece = p[0].get<std::string>();
            if (p[1].is_string()) row.leftPiece = p[1].get<std::string>();
        }
    });
    RequireAll<StabbingItemType>(r, seen, "kinds", [](StabbingItemType) { return true; });
    t.pieceDrop = r.Number(r.Member(doc, "pieceDrop", ""), "pieceDrop", kDrop);

    std::array<bool, kShieldKindCount> shields{};
    r.ForEachKind<ShieldItemType>(r.Member(doc, "shields", ""), "shields", &shields,
                                  [&](ShieldItemType k, const json& j, const std::string& f) {
        ShieldRow& row = t.shields[static_cast<size_t>(k)];
        row.piece = r.Text(r.Member(j, "piece", f), f + ".piece");
        row.walk = r.Walk(j, f);
    });
    RequireAll<ShieldItemType>(r, shields, "shields", [](ShieldItemType) { return true; });
    t.shieldDrop = r.Number(r.Member(doc, "shieldDrop", ""), "shieldDrop", kDrop);
    t.shieldArmMass = r.Number(r.Member(doc, "shieldArmMass", ""), "shieldArmMass", engine::range::kPositive);
}

// Used twice in ReadSuits: to refuse these three kinds when the file lists them, and to excuse
// them from the completeness check. Their entries in suits therefore stay empty and Suit returns
// null for them.
bool IsSuit(ArmorKind k) { return k != ArmorKind::JetPack && k != ArmorKind::bookMagic && k != ArmorKind::Broom; }

// Both team pieces share the one offset; it can still differ by team if it is written in the
// "side" form.
WornRow Worn(const Reader& r, const json& j, const std::string& f) {
    return {r.Text(r.Member(j, "left", f), f + ".left"), r.Text(r.Member(j, "right", f), f + ".right"),
            r.Offset(r.Member(j, "offset", f), f + ".offset")};
}

void ReadSuits(PickupTables& t, const std::string& path, const json& doc) {
    Reader r{path};
    std::array<bool, kArmorKindCount> seen{};
    r.ForEachKind<ArmorKind>(r.Member(doc, "suits", ""), "suits", &seen,
                             [&](ArmorKind k, const json& j, const std::string& f) {
        if (!IsSuit(k)) r.Fail(f, "not a suit");
        // Built apart and moved into the table once complete, so an entry in suits is either empty
        // or a whole row.
        SuitRow row;
        const std::string prefix = r.Text(r.Member(j, "prefix", f), f + ".prefix");
        const json& parts = r.Member(j, "parts", f);
        if (!parts.is_object()) r.Fail(f + ".parts", "expected an object");
        // The slot loop below looks up only the groups it knows, so without this check a misspelt
        // group would silently drop its pieces.
        for (auto it = parts.begin(); it != parts.end(); ++it)
            if (std::find_if(std::begin(kGroups), std::end(kGroups), [&](const char* g) { return it.key() == g; }) ==
                std::end(kGroups))
                r.Fail(f + ".parts." + it.key(), "not a body part");
        // Optional: with null the loop below runs zero times and contains answers false, so each
        // slot keeps its default suffix.
        const json& suffix = MemberOrNull(j, "suffix");
        if (!suffix.is_null() && !suffix.is_object())
            r.Fail(f + ".suffix", "expected an object of part names, got " + engine::JsonExcerpt(suffix));
        for (auto it = suffix.begin(); it != suffix.end(); ++it)
            if (std::find_if(std::begin(kSlots), std::end(kSlots), [&](const PartSlot& s) { return it.key() == s.name; }) ==
                std::end(kSlots))
                r.Fail(f + ".suffix." + it.key(), "not a body part");
        // With prefix "Iron", a part "UpLeg" and suffix {"UpLegLeft": "Thigh"}, this yields the
        // fields "IronThigh" and "IronUpLegRight". A group the suit leaves out is no error; those
        // body parts just get no piece.
        for (const PartSlot& s : kSlots) {
            if (!parts.contains(s.group)) continue;
            std::string sfx = s.suffix;
            if (suffix.contains(s.name)) sfx = r.Text(suffix[s.name], f + ".suffix." + s.name);
            row.pieces.push_back({s.part, prefix + sfx, r.Offset(parts[s.group], f + ".parts." + s.group)});
        }
        row.walk = r.Walk(j, f);
        t.suits[static_cast<size_t>(k)] = std::move(row);
    });
    RequireAll<ArmorKind>(r, seen, "suits", IsSuit);

    // The size matches headItems in PickupTables, as the 2 below matches vests. Both arrays are
    // indexed by the enum value, so a new kind needs all of them enlarged.
    std::array<bool, 6> heads{};
    r.ForEachKind<BlastItemType>(r.Member(doc, "headItems", ""), "headItems", &heads,
                                 [&](BlastItemType k, const json& j, const std::string& f) {
        t.headItems[static_cast<size_t>(k)] = Worn(r, j, f);
    });
    RequireAll<BlastItemType>(r, heads, "headItems", [](BlastItemType) { return true; });
    std::array<bool, 2> vests{};
    r.ForEachKind<BombKind>(r.Member(doc, "vests", ""), "vests", &vests,
                            [&](BombKind k, const json& j, const std::string& f) {
        t.vests[static_cast<size_t>(k)] = Worn(r, j, f);
    });
    RequireAll<BombKind>(r, vests, "vests", [](BombKind) { return true; });
}

// A function-local static is built on the first call, so it does not depend on the initialisation
// order of other globals. Empty means not loaded yet.
std::optional<PickupTables>& Slot() {
    static std::optional<PickupTables> tables;
    return tables;
}

}  // namespace

// The melee file is read first, so its errors hide any in the suits file. Nothing is returned
// unless both succeed.
PickupTables PickupTables::Load(const std::string& dataDir) {
    PickupTables t;
    const std::string melee = dataDir + "/weapons/melee_kinds.json", suits = dataDir + "/weapons/armour_suits.json";
    ReadDataFile(melee, [&](const json& doc) { ReadMelee(t, melee, doc); });
    ReadDataFile(suits, [&](const json& doc) { ReadSuits(t, suits, doc); });
    return t;
}

const PickupTables& PickupTables::Current() {
    // If Load throws, the slot stays empty and the next call tries again. Once filled, the files
    // are not read again from here.
    if (!Slot()) {
        const char* env = std::getenv("RB_DATA_DIR");
        // The environment variable wins over the built-in RB_DATA_DIR; a variable that is set but
        // empty counts as unset.
        Slot() = Load(env && *env ? env : RB_DATA_DIR);
    }
    return *Slot();
}

// Replaces the contents of the same slot, so a reference from Current then shows the new tables,
// while pointers or iterators into a suit's pieces must not be kept across this call.
void PickupTables::SetCurrent(PickupTables tables) { Slot() = std::move(tables); }

}  // namespace game
