#pragma once
// What a held gun's battle start arms, by item kind: the timer slot with its first delay and
// period (fixed by the weapon rules, here in code), and which fire shape each slot runs (the
// designer's choice, read from data/weapons/fire_slots.json).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"
#include "game/weapons/firearms/ranged_item_type.h"

namespace game {

enum class FireSlot {
    FireBow, FireStone, FireJavelin, FireGrenade, FireFlame, FireMachine, FireMagic, FireShotgun,
    FireTesla, FireShotgunAuto, FireBazooka, FireGrenadeLauncher, FireDefault,
};
inline constexpr int kFireSlotCount = 13;

enum class FireShape {
    ShootSingle, ShootMagazine, ThrowAtEnemy, ThrowAlongTemplate, ThrowTurned, SpawnAtMuzzle,
    ShootVolley, ShootVolleyMagazine,
};

// A timer's first delay and period; `time` stands for the gun's own `time` field.
struct FireTiming {
    enum class Value { Fixed, Time };
    Value first;
    float firstSeconds;
    Value period;
    float periodSeconds;
    float First(float time) const { return first == Value::Time ? time : firstSeconds; }
    float Period(float time) const { return period == Value::Time ? time : periodSeconds; }
};

struct FireTimer {
    FireSlot slot;
    FireTiming timing;
};

// The bow's timer, whatever its kind.
FireTimer BowTimer();
// The timer of a gun (not thrown) of kind `t`; none for the kinds that never fire.
std::optional<FireTimer> GunTimer(RangedItemType t);
// The timer of a thrown item of kind `t`; none for kinds that cannot be thrown.
std::optional<FireTimer> ThrownTimer(RangedItemType t);

// The timing a magazine shape re-arms itself with after a reload.
FireTiming MagazineRearm(FireShape shape);

class FireTable {
public:
    FireShape ShapeOf(FireSlot slot) const { return shapes_[static_cast<int>(slot)]; }

    // Reads a slot table; throws DataError naming the file and the slot at fault. Every slot
    // must be given.
    static FireTable Load(const std::string& path);
    // The table the guns use: set at start-up, else read from the data folder on first use.
    static const FireTable& Current();
    static void SetCurrent(FireTable table);

private:
    std::array<FireShape, kFireSlotCount> shapes_{};
};

}  // namespace game

template <>
struct engine::EnumNames<game::FireSlot> {
    using T = game::FireSlot;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"FireBow", T::FireBow},         {"FireStone", T::FireStone},     {"FireJavelin", T::FireJavelin},
        {"FireGrenade", T::FireGrenade}, {"FireFlame", T::FireFlame},     {"FireMachine", T::FireMachine},
        {"FireMagic", T::FireMagic},     {"FireShotgun", T::FireShotgun}, {"FireTesla", T::FireTesla},
        {"FireShotgunAuto", T::FireShotgunAuto}, {"FireBazooka", T::FireBazooka}, {"FireGrenadeLauncher", T::FireGrenadeLauncher},
        {"FireDefault", T::FireDefault},
    };
};

template <>
struct engine::EnumNames<game::FireShape> {
    using T = game::FireShape;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"ShootSingle", T::ShootSingle},
        {"ShootMagazine", T::ShootMagazine},
        {"ThrowAtEnemy", T::ThrowAtEnemy},
        {"ThrowAlongTemplate", T::ThrowAlongTemplate},
        {"ThrowTurned", T::ThrowTurned},
        {"SpawnAtMuzzle", T::SpawnAtMuzzle},
        {"ShootVolley", T::ShootVolley},
        {"ShootVolleyMagazine", T::ShootVolleyMagazine},
    };
};
