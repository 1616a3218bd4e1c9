/*
 * Parses the per-kind JSON table into an array indexed by enum value and holds one shared copy of
 * it. Load checks both ways: each enum name needs a row, and each row's name must belong to the
 * enum. Current stores a table only after Load has returned, so a load that throws leaves the
 * shared slot empty and the next call tries again.
 */
#include "game/weapons/firearms/ranged_kinds.h"

#include "game/core/data_file.h"
#include "game/core/data_ranges.h"
#include "game/weapons/firearms/weapon_data_file.h"

namespace game {

namespace {

// The static lives inside the function, so it is built on the first call and can be used whatever
// order other statics are initialised in.
std::optional<RangedKinds>& Slot() {
    static std::optional<RangedKinds> table;
    return table;
}

// An absent key gives nullopt, which stays distinct from a written 0; a present one must lie in
// the range `r`. The path in an error reads like "kinds.Bow.rightArmMass".
std::optional<float> OptionalNumber(const std::string& path, const std::string& field, const nlohmann::json& row,
                                    const char* key, const engine::NumberRange& r) {
    if (!row.contains(key)) return std::nullopt;
    return ReadDataNumber<float>(row[key], r, path, field + "." + key);
}

}  // namespace

RangedKinds RangedKinds::Load(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        const nlohmann::json& kinds = MemberOrNull(doc, "kinds");
        if (!kinds.is_object()) FailData(path, "kinds", "expected an object of kind names");
        RangedKinds table;
        for (const auto& [name, kind] : engine::EnumNames<RangedItemType>::values) {
            const std::string field = "kinds." + std::string(name);
            if (!kinds.contains(std::string(name))) FailData(path, field, "missing");
            const nlohmann::json& row = kinds[std::string(name)];
            if (!row.is_object()) FailData(path, field, "expected an object");
            static const char* known[] = {"reach", "walk", "gravityBeforeGrip", "gravityAfterGrip", "rightArmMass",
                                          "colliderOff", "regripAtOnce"};
            // Rejecting unknown keys matters because most settings are optional: a misspelt one
            // would otherwise pass unnoticed and leave its default in force.
            for (auto it = row.begin(); it != row.end(); ++it) {
                bool ok = false;
                for (const char* k : known) ok = ok || it.key() == k;
                if (!ok) FailData(path, field + "." + it.key(), "unknown setting");
            }
            // The enumerators run from 0 to 26 without gaps, so the cast is a valid index into
            // `rows_`. A new kind needs its EnumNames entry and a higher kRangedItemTypeCount
            // together, since this loop sees only the named kinds.
            RangedKindRow& r = table.rows_[static_cast<int>(kind)];
            if (!row.contains("reach")) FailData(path, field + ".reach", "missing");
            r.reach = ReadDataNumber<float>(row["reach"], ranges::kReach, path, field + ".reach");
            if (row.contains("walk")) {
                const nlohmann::json& w = row["walk"];
                if (!w.is_array() || w.size() != 3)
                    FailData(path, field + ".walk", "expected [robot, bamboo, human] walk speeds");
                // Speeds are gathered in a local array first, so `walk` is either unset or holds
                // all three values.
                std::array<float, 3> speeds{};
                for (size_t i = 0; i < speeds.size(); ++i)
                    speeds[i] = ReadDataNumber<float>(w[i], ranges::kWalkSpeed, path,
                                                      field + ".walk[" + std::to_string(i) + "]");
                r.walk = speeds;
            }
            r.gravityBeforeGrip = OptionalNumber(path, field, row, "gravityBeforeGrip", ranges::kGravityScale);
            r.gravityAfterGrip = OptionalNumber(path, field, row, "gravityAfterGrip", ranges::kGravityScale);
            r.rightArmMass = OptionalNumber(path, field, row, "rightArmMass", engine::range::kPositive);
            // Each flag is paired with the address of its member in the row; a key left out keeps
            // the member's default of false.
            for (auto [key, flag] :
                 {std::pair{"colliderOff", &r.colliderOff}, std::pair{"regripAtOnce", &r.regripAtOnce}}) {
                if (!row.contains(key)) continue;
                if (!row[key].is_boolean()) FailData(path, field + "." + key, "expected true or false");
                *flag = row[key].get<bool>();
            }
        }
        // The loop above walks the enum's names and cannot notice extra rows, so this pass goes
        // over the file's own keys to catch them.
        for (auto it = kinds.begin(); it != kinds.end(); ++it) {
            bool ok = false;
            for (const auto& [name, kind] : engine::EnumNames<RangedItemType>::values) ok = ok || it.key() == name;
            if (!ok) FailData(path, "kinds." + it.key(), "no such ranged kind");
        }
        return table;
    });
}

const RangedKinds& RangedKinds::Current() {
    if (!Slot()) Slot() = Load(WeaponDataFile("ranged_kinds.json"));
    return *Slot();
}

// The new table goes into the same static slot, so references handed out earlier by Current see
// the new rows.
void RangedKinds::SetCurrent(RangedKinds table) { Slot() = std::move(table); }

}  // namespace game
