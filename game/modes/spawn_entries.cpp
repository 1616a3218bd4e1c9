/*
 * Turns line-up texts such as "knife_R + armor_Leather_R at 0, 1" into flat lists of template and
 * spawn point, and checks them. ReadSpawnList sends both lists through ReadGroups, which has
 * ParseSpawnGroup take each text apart and adds the file and field to its errors. Parsing covers
 * the form only; template names, kinds and the upper limit of points are judged by CheckSpawnList,
 * which callers run as a second step. Each entry keeps its group's index so that a later fault can
 * quote the text it came from.
 */
#include "game/modes/spawn_entries.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "game/core/data_file.h"

namespace game {

namespace {

using json = nlohmann::json;

// The result is a view into the caller's characters, so it must not outlive them. Text of nothing
// but blanks comes back empty.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Empty parts are kept so that callers can refuse them: "0,,1" gives three parts, the middle one
// empty, and an empty text gives one empty part.
std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs one step past the last character so that the final part, which has no
    // separator after it, is stored too; testing the size first keeps s[i] in range.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    return parts;
}

// The template kinds by name, as the level and wave tables use them.
const std::vector<std::pair<std::string_view, SpawnKind>> kKinds = {
    {"Ragdoll_R", SpawnKind::Fighter},     {"Android_R", SpawnKind::Fighter},
    {"Bamboo_R", SpawnKind::Fighter},       {"Bone_R", SpawnKind::Fighter},
    {"mcBallista_R", SpawnKind::WarMachine},   {"trebuchet_R", SpawnKind::WarMachine},
    {"rocketCart_R", SpawnKind::WarMachine},      {"tank_R", SpawnKind::WarMachine},
    {"battleRobot_R", SpawnKind::WarMachine},  {"dragon_R", SpawnKind::Pet},
    {"saber_R", SpawnKind::Pet},              {"giantApe_R", SpawnKind::Pet},
    {"woodenClub_R", SpawnKind::Melee},             {"knife_R", SpawnKind::Melee},
    {"sword_R", SpawnKind::Melee},            {"dual_sword_R", SpawnKind::Melee},
    {"axe_R", SpawnKind::Melee},              {"pike_R", SpawnKind::Melee},
    {"hammer_R", SpawnKind::Melee},           {"chainSaw_R", SpawnKind::Melee},
    {"shovel_R", SpawnKind::Melee},           {"mace_R", SpawnKind::Melee},
    {"cerberus_R", SpawnKind::Melee},         {"stormAxe_R", SpawnKind::Melee},
    {"lightBlue_R", SpawnKind::Melee},        {"lightRed_R", SpawnKind::Melee},
    {"arbiter_R", SpawnKind::Melee},          {"pollaxe_R", SpawnKind::Melee},
    {"staff_R", SpawnKind::Melee},             {"Pistol_R", SpawnKind::Ranged},
    {"Shotgun_R", SpawnKind::Ranged},         {"ShotgunAuto_R", SpawnKind::Ranged},
    {"Rifle_R", SpawnKind::Ranged},           {"Sniper_R", SpawnKind::Ranged},
    {"Machine_R", SpawnKind::Ranged},         {"Rocket_R", SpawnKind::Ranged},
    {"Flame_R", SpawnKind::Ranged},           {"tesla_R", SpawnKind::Ranged},
    {"Sonic_R", SpawnKind::Ranged},           {"xm25_R", SpawnKind::Ranged},
    {"cross_R", SpawnKind::Ranged},           {"Bow_R", SpawnKind::Ranged},
    {"Javelin_R", SpawnKind::Ranged},            {"Magic_R", SpawnKind::Ranged},
    {"armor_Leather_R", SpawnKind::Armour},   {"armor_Iron_R", SpawnKind::Armour},
    {"armor_Roman_R", SpawnKind::Armour},     {"armor_Persian_R", SpawnKind::Armour},
    {"armor_Military_R", SpawnKind::Armour},    {"armor_Mask_R", SpawnKind::Armour},
    {"armor_China_R", SpawnKind::Armour},     {"armor_Star_R", SpawnKind::Armour},
    {"shield_Police_R", SpawnKind::Shield},   {"shield_Magic_R", SpawnKind::Shield},
    {"shield_Power_R", SpawnKind::Shield},    {"laserVisor_R", SpawnKind::HeadBlast},
};

// Appends the parsed entries to out and returns the raw texts, one per group, so that an entry's
// group number is also the index of its text.
std::vector<std::string> ReadGroups(const json& j, const char* list, const std::string& path,
                                    const std::string& where, std::vector<SpawnEntry>& out) {
    // The prefix is empty when the lists sit at the top of the document: the field is then
    // "units", otherwise something like "waves[2].units".
    const std::string field = where.empty() ? std::string(list) : where + "." + list;
    const json& groups = MemberOrNull(j, list);
    if (!groups.is_array()) FailData(path, field, "expected a list of groups like \"knife_R + armor_Leather_R at 0, 1\"");
    std::vector<std::string> texts;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::string at = field + "[" + std::to_string(g) + "]";
        if (!groups[g].is_string()) FailData(path, at, "expected a text like \"knife_R + armor_Leather_R at 0, 1\"");
        std::vector<SpawnEntry> entries;
        try {
            entries = ParseSpawnGroup(groups[g].get<std::string>());
        } catch (const std::invalid_argument& e) {
            // The parser knows neither the file nor the field, so its message is passed on here
            // with both.
            FailData(path, at, e.what());
        }
        for (SpawnEntry& e : entries) {
            // ParseSpawnGroup leaves the group at 0, as it sees one text alone; the real index is
            // filled in here.
            e.group = static_cast<int>(g);
            out.push_back(std::move(e));
        }
        texts.push_back(groups[g].get<std::string>());
    }
    return texts;
}

}  // namespace

// The highest index plus one, not the number of different points: entries at 0 and 4 give 5, and
// empty lists give 0.
int SpawnList::PointsUsed() const {
    int n = 0;
    for (const auto* list : {&equipment, &units})
        for (const SpawnEntry& e : *list) n = std::max(n, e.point + 1);
    return n;
}

// Every name is paired with every point: "knife_R + armor_Leather_R at 0, 1" gives knife and
// armour at 0, then knife and armour at 1. Throws std::invalid_argument with the text quoted when
// the form is wrong.
std::vector<SpawnEntry> ParseSpawnGroup(std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    // The last " at " divides the text, so an earlier one stays among the names and is refused
    // there for its spaces.
    const size_t at = text.rfind(" at ");
    if (at == std::string_view::npos)
        throw std::invalid_argument(quoted + ": expected templates, \" at \", then spawn-point indices");
    std::vector<std::string_view> names = SplitOn(text.substr(0, at), '+');
    // The parts are already trimmed, so a space inside one means a missing plus: "knife_R sword_R
    // at 0" is refused here and not taken for one odd name.
    for (std::string_view n : names)
        if (n.empty() || n.find(' ') != std::string_view::npos)
            throw std::invalid_argument(quoted + ": expected template names separated by \" + \"");
    std::vector<int> points;
    for (std::string_view p : SplitOn(text.substr(at + 4), ',')) {
        int v = -1;
        // from_chars stops quietly at the first character it can't use, so the end is compared as
        // well: "3x" parses as 3 but is refused. A number too large for int sets ec, and "-1"
        // parses and then fails v < 0.
        const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
        if (p.empty() || ec != std::errc() || end != p.data() + p.size() || v < 0)
            throw std::invalid_argument(quoted + ": spawn point \"" + std::string(p) +
                                        "\" is not a whole number 0 or more");
        points.push_back(v);
    }
    std::vector<SpawnEntry> entries;
    // Points are the outer loop, so one point's whole set comes before the next point's, in the
    // order written.
    for (int p : points)
        for (std::string_view n : names) entries.push_back({std::string(n), p, 0});
    return entries;
}

SpawnList ReadSpawnList(const json& j, const std::string& path, const std::string& where) {
    if (!j.is_object()) FailData(path, where, "expected an object with \"equipment\" and \"units\" lists");
    SpawnList list;
    list.equipmentGroups = ReadGroups(j, "equipment", path, where, list.equipment);
    list.unitGroups = ReadGroups(j, "units", path, where, list.units);
    return list;
}

// The table is built during static initialisation, so other files' static initialisers must not
// rely on it being filled yet.
const std::vector<std::pair<std::string_view, SpawnKind>>& RightSideKinds() { return kKinds; }

// The match is exact, upper and lower case included: "Pistol_R" is found and "pistol_R" is not.
std::optional<SpawnKind> RightSideKind(std::string_view name) {
    for (const auto& [n, k] : kKinds)
        if (n == name) return k;
    return std::nullopt;
}

// Stops at the first fault, going through equipment before units. An empty templateExists skips
// the item table check, but the name must still be among the right-side kinds.
void CheckSpawnList(const SpawnList& list, const std::function<bool(const std::string&)>& templateExists,
                    int pointCount, const std::string& path, const std::string& where) {
    const auto check = [&](const std::vector<SpawnEntry>& entries, const std::vector<std::string>& texts,
                           const char* name, bool units) {
        for (const SpawnEntry& e : entries) {
            // Builds a label such as waves[2].units[0] followed by the quoted text, so the message
            // leads straight to the entry.
            std::string field = (where.empty() ? std::string() : where + ".") + name + "[" + std::to_string(e.group) + "]";
            // A list filled without its texts is still checked; its messages then carry the index
            // alone.
            if (static_cast<size_t>(e.group) < texts.size()) field += " \"" + texts[static_cast<size_t>(e.group)] + "\"";
            if (templateExists && !templateExists(e.templateName))
                FailData(path, field, "no template named \"" + e.templateName + "\" in the item table");
            const std::optional<SpawnKind> kind = RightSideKind(e.templateName);
            if (!kind) FailData(path, field, "\"" + e.templateName + "\" is not a right-side template of the line-ups");
            // Inside this branch the entry is the opposite of what its list holds, so units being
            // true means equipment was found; that is why the words in the message look swapped.
            if (IsUnitKind(*kind) != units)
                FailData(path, field, "\"" + e.templateName + "\" is " + (units ? "equipment" : "a unit") +
                                          ", which belongs in the \"" + (units ? "equipment" : "units") + "\" list");
            // Only the upper end is tested, as the parser has refused negative points: with 4
            // points, 0 to 3 pass and 4 fails.
            if (e.point >= pointCount)
                FailData(path, field, "spawn point " + std::to_string(e.point) + " is past the " +
                                          std::to_string(pointCount) + " points there are");
        }
    };
    check(list.equipment, list.equipmentGroups, "equipment", false);
    check(list.units, list.unitGroups, "units", true);
    // A red side of no units is beaten before it is built: the match could never be won.
    if (list.units.empty())
        FailData(path, (where.empty() ? std::string() : where + ".") + "units", "a line-up needs at least one unit");
}

}  // namespace game
