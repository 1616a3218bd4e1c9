/*
 * Supplies the two halves of a gun's firing setup: timers chosen in code by item kind, and a
 * slot-to-shape table read from JSON. A caller takes a FireTimer, arms its slot, and on each tick
 * asks the current table which shape that slot runs. The table is one shared value, filled by
 * SetCurrent or by the first call to Current.
 */
#include "game/weapons/firearms/fire_table.h"

#include "game/core/data_file.h"
#include "game/weapons/firearms/weapon_data_file.h"

namespace game {

namespace {

using V = FireTiming::Value;
// A number paired with V::Time is ignored, hence the 0. With time 0.8 this fires after 1 s and
// then every 0.8 s.
constexpr FireTiming kOneThenTime{V::Fixed, 1.0f, V::Time, 0};
// With time 2 this waits 2 s and then calls every 0.1 s.
constexpr FireTiming kTimeThenTenth{V::Time, 0, V::Fixed, 0.1f};

// Being local to the function, the table is built on first use and does not depend on the order in
// which other files' statics are set up.
std::optional<FireTable>& Slot() {
    static std::optional<FireTable> table;
    return table;
}

}  // namespace

FireTimer BowTimer() { return {FireSlot::FireBow, {V::Fixed, 1.0f, V::Fixed, 1.5f}}; }

std::optional<FireTimer> GunTimer(RangedItemType t) {
    using R = RangedItemType;
    switch (t) {
        case R::Flame: return FireTimer{FireSlot::FireFlame, kOneThenTime};
        case R::Machine:
        case R::Rifle: return FireTimer{FireSlot::FireMachine, kTimeThenTenth};
        case R::Magic: return FireTimer{FireSlot::FireMagic, kOneThenTime};
        case R::Shotgun: return FireTimer{FireSlot::FireShotgun, kOneThenTime};
        case R::Tesla: return FireTimer{FireSlot::FireTesla, kOneThenTime};
        case R::ShotgunAuto: return FireTimer{FireSlot::FireShotgunAuto, {V::Time, 0, V::Fixed, 1.2f}};
        case R::bazooka: return FireTimer{FireSlot::FireBazooka, kOneThenTime};
        case R::GrenadeLauncher: return FireTimer{FireSlot::FireGrenadeLauncher, kTimeThenTenth};
        case R::bookMagic:
        case R::Prism: return std::nullopt;
        // Kinds not named above land here, so a newly added kind fires through FireDefault until
        // it gets its own case.
        default: return FireTimer{FireSlot::FireDefault, kOneThenTime};
    }
}

std::optional<FireTimer> ThrownTimer(RangedItemType t) {
    using R = RangedItemType;
    switch (t) {
        case R::Stone: return FireTimer{FireSlot::FireStone, {V::Fixed, 0.1f, V::Time, 0}};
        case R::Javelin:
        case R::hatchet: return FireTimer{FireSlot::FireJavelin, {V::Fixed, 1.0f, V::Fixed, 1.5f}};
        case R::grenade:
        case R::molotov: return FireTimer{FireSlot::FireGrenade, {V::Fixed, 0.1f, V::Time, 0}};
        default: return std::nullopt;
    }
}

// Goes by shape, not slot: a slot given another magazine shape in the data keeps its first timing
// from GunTimer but takes its reload timing from here.
FireTiming MagazineRearm(FireShape shape) {
    if (shape == FireShape::ShootVolleyMagazine) return {V::Time, 0, V::Fixed, 1.2f};
    return kTimeThenTenth;
}

FireTable FireTable::Load(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        // A missing key gives a null value, which then fails the object check.
        const nlohmann::json& slots = doc.value("slots", nlohmann::json());
        if (!slots.is_object()) FailData(path, "slots", "expected an object of slot names");
        FireTable table;
        // Needed because shapes_ starts zeroed, which reads as ShootSingle; without it an omitted
        // slot would pass for a chosen one.
        std::array<bool, kFireSlotCount> given{};
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            const std::string field = "slots." + it.key();
            std::optional<FireSlot> slot;
            for (const auto& [name, value] : engine::EnumNames<FireSlot>::values)
                if (name == it.key()) slot = value;
            if (!slot) FailData(path, field, "no such fire slot");
            std::optional<FireShape> shape;
            // A value that is not a string leaves shape empty and so fails with the same message
            // as an unknown name.
            if (it.value().is_string())
                for (const auto& [name, value] : engine::EnumNames<FireShape>::values)
                    if (name == it.value().get<std::string>()) shape = value;
            if (!shape) FailData(path, field, "expected the name of a fire shape");
            table.shapes_[static_cast<int>(*slot)] = *shape;
            given[static_cast<int>(*slot)] = true;
        }
        for (const auto& [name, value] : engine::EnumNames<FireSlot>::values)
            if (!given[static_cast<int>(value)]) FailData(path, "slots." + std::string(name), "missing");
        return table;
    });
}

const FireTable& FireTable::Current() {
    // If Load throws, the slot stays empty and the next call tries the file again.
    if (!Slot()) Slot() = Load(WeaponDataFile("fire_slots.json"));
    return *Slot();
}

// References already handed out by Current see the new shapes, since the stored table is assigned
// in place.
void FireTable::SetCurrent(FireTable table) { Slot() = std::move(table); }

}  // namespace game
