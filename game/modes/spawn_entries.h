#pragma once
// The red side's line-up as designer data, shared by the campaign levels and the endless waves:
//
//   {"equipment": ["knife_R + armor_Leather_R at 0, 1", "sword_R at 2"],
//    "units":     ["Ragdoll_R at 0, 1, 2"]}
//
// A group names templates of the item table, then the spawn-point indices after "at". It
// stands for every template in the order written at the first point, then all of them again at
// the next point: "A + B at 0, 1" is A@0, B@0, A@1, B@1. Groups are spawned in list order,
// every equipment entry before the first unit.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct SpawnEntry {
    std::string templateName;  // a field of the item table, a right-side template
    int point = 0;             // index into the level's (or the wave's) spawn points
    int group = 0;             // which group of its list it came from, for error messages

    bool operator==(const SpawnEntry& o) const { return templateName == o.templateName && point == o.point; }
};

struct SpawnList {
    std::vector<SpawnEntry> equipment;
    std::vector<SpawnEntry> units;
    std::vector<std::string> equipmentGroups, unitGroups;  // the texts as written

    // Highest point index used + 1 (0 for an empty list).
    int PointsUsed() const;
};

// One group text expanded in spawn order; throws std::invalid_argument saying what is wrong.
std::vector<SpawnEntry> ParseSpawnGroup(std::string_view text);

// Reads {"equipment": [...], "units": [...]} (both lists required, either may be empty).
// Throws DataError "<path>: <where>.units[2]: ..." naming the entry and the field.
SpawnList ReadSpawnList(const nlohmann::json& j, const std::string& path, const std::string& where);

// What a right-side template of the line-ups is. Units are registered on the match board and
// counted; everything else is equipment lying on the field.
enum class SpawnKind { Fighter, WarMachine, Pet, Melee, Ranged, Armour, Shield, HeadBlast };
std::optional<SpawnKind> RightSideKind(std::string_view templateName);
inline bool IsUnitKind(SpawnKind k) { return k == SpawnKind::Fighter || k == SpawnKind::WarMachine || k == SpawnKind::Pet; }
// Every right-side template the line-ups may use, with its kind, in a fixed order.
const std::vector<std::pair<std::string_view, SpawnKind>>& RightSideKinds();

// Checks a read list against the item table and the spawn points it will be placed on: every
// template known (`templateExists`) and of a right-side kind, equipment only in the equipment
// list and units only in the unit list (and at least one unit), every point index below
// `pointCount`. Throws DataError naming the file, the entry (`where`) and the group at fault.
void CheckSpawnList(const SpawnList& list, const std::function<bool(const std::string&)>& templateExists,
                    int pointCount, const std::string& path, const std::string& where);

}  // namespace game
