/*
 * Defines the kind enums, their counts and the name tables that tie each enumerator to its text. A
 * new kind has to go into three places here: the enum, its count and its `EnumNames` table.
 * Nothing in this header checks that they agree.
 */
#pragma once
// The kinds of the melee items, shields and armour pick-ups. Templates give them by name; the
// fighter's pick-ups read them to choose grip, reach, pace and what to put on.
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"

namespace game {

// Values run by position from 0 (Ungripped) to 24 (CrownSceptre), so a kind put in the middle
// shifts the number of each one after it; adding at the end keeps them.
enum class StabbingItemType {
    Ungripped = 0, Wooden, Arbiter, Axe, Cerberus, ChainSword, ChainSaw, Hammer, Knife, LightBlue,
    LightRed, Mace, Pike, PowerPan, Scissor, Shovel, StormAxe, Sword, Dual_Sword, Staff, Pollaxe,
    ICE, Blade, Katana, CrownSceptre
};
// Written by hand: the last value, 24, plus 1.
inline constexpr int kStabbingKindCount = 25;

// Shield_Iron, value 0, is also the kind a `ShieldManager` starts with; Shield_Tactical is 6.
enum class ShieldItemType {
    Shield_Iron = 0, Shield_Magic, Shield_Police, Shield_Power, Shield_Roman, Shield_Wooden, Shield_Tactical
};
inline constexpr int kShieldKindCount = 7;

// JetPack (10) is the one kind for which `ArmorManager` uses the shorter despawn delay.
enum class ArmorKind {
    MilitaryArmor = 0, IronArmor, LeatherArmor, SamuraiArmor, RomanArmor, PersianArmor, StarArmor,
    ChinaArmor, MaskArmor, WWArmor, JetPack, bookMagic, SuitArmor, DraculaArmor, Broom, DoctorArmor,
    SwatArmor
};
// SwatArmor is 16, so the count is 17.
inline constexpr int kArmorKindCount = 17;

// The kinds a fighter cannot hold together with a shield: both hands are taken.
constexpr bool NeedsBothHands(StabbingItemType k) {
    // A new kind leaves the shield hand free unless it is added here. ChainSaw gives true,
    // ChainSword false; `StabbingManager::LeavesShieldHandFree` returns the opposite.
    return k == StabbingItemType::ChainSaw || k == StabbingItemType::Blade || k == StabbingItemType::Dual_Sword;
}

}  // namespace game

namespace engine {

// A specialization must be declared in a namespace that encloses its template, hence the step into
// `engine`.
template <>
struct EnumNames<game::StabbingItemType> {
    using K = game::StabbingItemType;
    // Each row pairs a name with its value outright. The text repeats the enumerator's spelling,
    // underscore and capitals included, as in Dual_Sword and ICE.
    static constexpr std::pair<std::string_view, K> values[] = {
        {"Ungripped", K::Ungripped},       {"Wooden", K::Wooden},   {"Arbiter", K::Arbiter},
        {"Axe", K::Axe},               {"Cerberus", K::Cerberus}, {"ChainSword", K::ChainSword},
        {"ChainSaw", K::ChainSaw},     {"Hammer", K::Hammer},     {"Knife", K::Knife},
        {"LightBlue", K::LightBlue},   {"LightRed", K::LightRed}, {"Mace", K::Mace},
        {"Pike", K::Pike},             {"PowerPan", K::PowerPan}, {"Scissor", K::Scissor},
        {"Shovel", K::Shovel},         {"StormAxe", K::StormAxe}, {"Sword", K::Sword},
        {"Dual_Sword", K::Dual_Sword}, {"Staff", K::Staff},         {"Pollaxe", K::Pollaxe},
        {"ICE", K::ICE},               {"Blade", K::Blade},       {"Katana", K::Katana},
        {"CrownSceptre", K::CrownSceptre},
    };
};

template <>
struct EnumNames<game::ShieldItemType> {
    using K = game::ShieldItemType;
    static constexpr std::pair<std::string_view, K> values[] = {
        {"Shield_Iron", K::Shield_Iron},     {"Shield_Magic", K::Shield_Magic},
        {"Shield_Police", K::Shield_Police}, {"Shield_Power", K::Shield_Power},
        {"Shield_Roman", K::Shield_Roman},   {"Shield_Wooden", K::Shield_Wooden},
        {"Shield_Tactical", K::Shield_Tactical},
    };
};

template <>
struct EnumNames<game::ArmorKind> {
    using K = game::ArmorKind;
    // bookMagic starts with a small letter, here as in the enum.
    static constexpr std::pair<std::string_view, K> values[] = {
        {"MilitaryArmor", K::MilitaryArmor}, {"IronArmor", K::IronArmor},       {"LeatherArmor", K::LeatherArmor},
        {"SamuraiArmor", K::SamuraiArmor},   {"RomanArmor", K::RomanArmor},     {"PersianArmor", K::PersianArmor},
        {"StarArmor", K::StarArmor},         {"ChinaArmor", K::ChinaArmor},     {"MaskArmor", K::MaskArmor},
        {"WWArmor", K::WWArmor},             {"JetPack", K::JetPack},           {"bookMagic", K::bookMagic},
        {"SuitArmor", K::SuitArmor},         {"DraculaArmor", K::DraculaArmor}, {"Broom", K::Broom},
        {"DoctorArmor", K::DoctorArmor},     {"SwatArmor", K::SwatArmor},
    };
};

}  // namespace engine
