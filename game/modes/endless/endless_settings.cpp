/*
 * Reads the endless settings from JSON into one struct, checking each value as it goes, and keeps
 * the pointer through which the mode finds the settings in force. Load walks the document from top
 * to bottom, and its helpers build a field name for every value so that an error points at the
 * exact spot. The checks lean on FailData throwing: the code after a failed check uses the value
 * without testing it again.
 */
#include "game/modes/endless/endless_settings.h"

#include "game/core/data_file.h"

namespace game {

namespace {

// Not owned; null means the built-in defaults are in force.
const EndlessSettings* g_current = nullptr;

using engine::range::Between;
using engine::range::Duration;
using engine::range::kNonNegative;
// Shared by the repeat periods and the warning and effect times; the two "first" delays use
// Duration instead.
constexpr engine::NumberRange kSeconds = engine::range::Above(0, 3600);
constexpr engine::NumberRange kCoins = Between(0, 1e9);

// An explicit null in the file is reported as missing, just like an absent key. The field name
// joins where and key, so "base" inside "income" is reported as "income.base", while a top-level
// key stands alone.
template <class T>
void Number(const nlohmann::json& obj, const char* key, T& out, const engine::NumberRange& r, const std::string& path,
            const std::string& where = "") {
    const nlohmann::json& v = MemberOrNull(obj, key);
    const std::string field = where.empty() ? key : where + "." + key;
    if (v.is_null()) FailData(path, field, "missing");
    out = ReadDataNumber<T>(v, r, path, field);
}

// Needs at least one point, each of exactly two numbers; z is set to 0. A bad y in the third left
// point is reported as "pointLeft[2][1]".
std::vector<engine::Vec3> Points(const nlohmann::json& doc, const char* key, const std::string& path) {
    const nlohmann::json& list = MemberOrNull(doc, key);
    if (!list.is_array() || list.empty()) FailData(path, key, "expected a list of [x, y] points");
    std::vector<engine::Vec3> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        if (!list[i].is_array() || list[i].size() != 2) FailData(path, field, "expected [x, y]");
        out.push_back({ReadDataNumber<float>(list[i][0], Between(-1000, 1000), path, field + "[0]"),
                       ReadDataNumber<float>(list[i][1], Between(-1000, 1000), path, field + "[1]"), 0});
    }
    return out;
}

ReinforcementTier Tier(const nlohmann::json& t, const std::string& path, const std::string& where) {
    CheckKeys(t, {"price", "spawns"}, path, where);
    ReinforcementTier tier;
    Number(t, "price", tier.price, kCoins, path, where);
    const nlohmann::json& spawns = MemberOrNull(t, "spawns");
    if (!spawns.is_array() || spawns.empty()) FailData(path, where + ".spawns", "expected a list of spawns");
    for (size_t i = 0; i < spawns.size(); ++i) {
        const std::string field = where + ".spawns[" + std::to_string(i) + "]";
        const nlohmann::json& s = spawns[i];
        // The single key is the kind and its value the template, so {"guard": "X"} becomes
        // As::Guard with templateName "X". Exactly one key is required because only the first is
        // read.
        if (!s.is_object() || s.size() != 1) FailData(path, field, "expected {\"guard\"|\"weapon\"|\"towerMachine\": template}");
        ReinforcementSpawn spawn;
        const std::string kind = s.begin().key();
        if (kind == "guard") spawn.as = ReinforcementSpawn::As::Guard;
        else if (kind == "weapon") spawn.as = ReinforcementSpawn::As::Weapon;
        else if (kind == "towerMachine") spawn.as = ReinforcementSpawn::As::TowerMachine;
        else FailData(path, field, "unknown kind \"" + kind + "\" (guard, weapon or towerMachine)");
        // Tested before get, which would otherwise throw the JSON library's own error without the
        // file and field.
        if (!s.begin().value().is_string()) FailData(path, field + "." + kind, "expected a template name");
        spawn.templateName = s.begin().value().get<std::string>();
        tier.spawns.push_back(std::move(spawn));
    }
    return tier;
}

}  // namespace

EndlessSettings EndlessSettings::Load(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        if (!doc.is_object()) FailData(path, "", "expected an object");
        // Lists every key read below; a new setting needs its name here as well as its own read.
        CheckKeys(doc,
                  {"towerHealth", "startCoins", "income", "progressRange", "battleCheck", "wavePeriod",
                   "waveWhenRightAtMost", "waveCycleFrom", "warningSeconds", "effectSeconds", "pointLeft", "pointRight",
                   "pointReward", "tiers"},
                  path, "");
        EndlessSettings s;
        Number(doc, "towerHealth", s.towerHealth, Between(1, 1e9), path);
        Number(doc, "startCoins", s.startCoins, kCoins, path);
        const nlohmann::json& income = MemberOrNull(doc, "income");
        CheckKeys(income, {"base", "bonus", "first", "period"}, path, "income");
        Number(income, "base", s.incomeBase, Between(0, 1e6), path, "income");
        Number(income, "bonus", s.incomeBonus, Between(0, 1e6), path, "income");
        Number(income, "first", s.incomeFirst, Duration(3600), path, "income");
        Number(income, "period", s.incomePeriod, kSeconds, path, "income");
        Number(doc, "progressRange", s.progressRange, engine::range::Above(0, 1000), path);
        const nlohmann::json& check = MemberOrNull(doc, "battleCheck");
        CheckKeys(check, {"first", "period"}, path, "battleCheck");
        Number(check, "first", s.battleCheckFirst, Duration(3600), path, "battleCheck");
        Number(check, "period", s.battleCheckPeriod, kSeconds, path, "battleCheck");
        Number(doc, "wavePeriod", s.wavePeriod, kSeconds, path);
        Number(doc, "waveWhenRightAtMost", s.waveWhenRightAtMost, Between(0, 1000), path);
        // Starts at 1 because the manager's wave 0 means that none has been created since the
        // reset.
        Number(doc, "waveCycleFrom", s.waveCycleFrom, Between(1, 1000), path);
        Number(doc, "warningSeconds", s.warningSeconds, kSeconds, path);
        Number(doc, "effectSeconds", s.effectSeconds, kSeconds, path);
        s.pointLeft = Points(doc, "pointLeft", path);
        s.pointRight = Points(doc, "pointRight", path);
        s.pointReward = Points(doc, "pointReward", path);
        const nlohmann::json& tiers = MemberOrNull(doc, "tiers");
        if (!tiers.is_array() || tiers.empty()) FailData(path, "tiers", "expected a list of reinforcement tiers");
        for (size_t i = 0; i < tiers.size(); ++i)
            s.tiers.push_back(Tier(tiers[i], path, "tiers[" + std::to_string(i) + "]"));
        // Checked once both lists are read. With four tiers, three points fail, while five pass
        // and the extra one is allowed.
        if (s.pointReward.size() < s.tiers.size())
            FailData(path, "pointReward", "expected a point for each of the " + std::to_string(s.tiers.size()) + " tiers");
        return s;
    });
}

// Usable before anything is loaded: the defaults are built on the first call and come from the
// struct's own initial values.
const EndlessSettings& EndlessSettings::Current() {
    static const EndlessSettings defaults;
    return g_current ? *g_current : defaults;
}

// Stores the address only, so the caller keeps the settings alive until another pointer is set.
// Passing null brings the defaults back.
void EndlessSettings::SetCurrent(const EndlessSettings* settings) { g_current = settings; }

}  // namespace game
