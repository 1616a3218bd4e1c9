#include "game/weapons/firearms/ranged_kinds.h"

#include "game/core/data_file.h"
#include "game/weapons/firearms/weapon_data_file.h"

namespace game {

namespace {

std::optional<RangedKinds>& Slot() {
    static std::optional<RangedKinds> table;
    return table;
}

float Number(const std::string& path, const std::string& field, const nlohmann::json& v) {
    if (!v.is_number()) FailData(path, field, "expected a number");
    return v.get<float>();
}

std::optional<float> OptionalNumber(const std::string& path, const std::string& field, const nlohmann::json& row,
                                    const char* key) {
    if (!row.contains(key)) return std::nullopt;
    return Number(path, field + "." + key, row[key]);
}

}  // namespace

RangedKinds RangedKinds::Load(const std::string& path) {
    const nlohmann::json doc = ReadJsonFile(path);
    const nlohmann::json& kinds = doc.value("kinds", nlohmann::json());
    if (!kinds.is_object()) FailData(path, "kinds", "expected an object of kind names");
    RangedKinds table;
    for (const auto& [name, kind] : engine::EnumNames<RangedItemType>::values) {
        const std::string field = "kinds." + std::string(name);
        if (!kinds.contains(std::string(name))) FailData(path, field, "missing");
        const nlohmann::json& row = kinds[std::string(name)];
        if (!row.is_object()) FailData(path, field, "expected an object");
        static const char* known[] = {"reach", "walk", "gravityBeforeGrip", "gravityAfterGrip", "rightArmMass",
                                      "colliderOff", "regripAtOnce"};
        for (auto it = row.begin(); it != row.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) FailData(path, field + "." + it.key(), "unknown setting");
        }
        RangedKindRow& r = table.rows_[static_cast<int>(kind)];
        if (!row.contains("reach")) FailData(path, field + ".reach", "missing");
        r.reach = Number(path, field + ".reach", row["reach"]);
        if (row.contains("walk")) {
            const nlohmann::json& w = row["walk"];
            if (!w.is_array() || w.size() != 3)
                FailData(path, field + ".walk", "expected [robot, bamboo, human] walk speeds");
            r.walk = std::array<float, 3>{Number(path, field + ".walk[0]", w[0]), Number(path, field + ".walk[1]", w[1]),
                                          Number(path, field + ".walk[2]", w[2])};
        }
        r.gravityBeforeGrip = OptionalNumber(path, field, row, "gravityBeforeGrip");
        r.gravityAfterGrip = OptionalNumber(path, field, row, "gravityAfterGrip");
        r.rightArmMass = OptionalNumber(path, field, row, "rightArmMass");
        for (auto [key, flag] : {std::pair{"colliderOff", &r.colliderOff}, std::pair{"regripAtOnce", &r.regripAtOnce}}) {
            if (!row.contains(key)) continue;
            if (!row[key].is_boolean()) FailData(path, field + "." + key, "expected true or false");
            *flag = row[key].get<bool>();
        }
    }
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        bool ok = false;
        for (const auto& [name, kind] : engine::EnumNames<RangedItemType>::values) ok = ok || it.key() == name;
        if (!ok) FailData(path, "kinds." + it.key(), "no such ranged kind");
    }
    return table;
}

const RangedKinds& RangedKinds::Current() {
    if (!Slot()) Slot() = Load(WeaponDataFile("ranged_kinds.json"));
    return *Slot();
}

void RangedKinds::SetCurrent(RangedKinds table) { Slot() = std::move(table); }

}  // namespace game
