#pragma once
// The 27 kinds of ranged item and how a fighter holds each: in the right hand at the hand
// point, in both hands at the weapon point, or not by joints at all (the paired guns, the magic
// book and the prism sword arm the fighter with its own pieces).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"

namespace game {

enum class RangedItemType : int32_t {
    Cross, Bow, Flame, Javelin, Machine, Magic, ThrowingStars, Pistol, Rifle, Rocket, Shotgun, Sniper, Sonic,
    Stone, Tesla, XM25, ShotgunAuto, bazooka, hatchet, grenade, molotov, bookMagic, revolver, GrenadeLauncher, M1911,
    M249, Prism,
};
inline constexpr int kRangedItemTypeCount = 27;

enum class RangedHold { OneHand, TwoHands, Special };

constexpr RangedHold HoldOf(RangedItemType t) {
    switch (t) {
        case RangedItemType::Bow:
        case RangedItemType::Javelin:
        case RangedItemType::ThrowingStars:
        case RangedItemType::Pistol:
        case RangedItemType::Stone:
        case RangedItemType::hatchet:
        case RangedItemType::grenade:
        case RangedItemType::molotov:
        case RangedItemType::revolver: return RangedHold::OneHand;
        case RangedItemType::bookMagic:
        case RangedItemType::M1911:
        case RangedItemType::M249:
        case RangedItemType::Prism: return RangedHold::Special;
        default: return RangedHold::TwoHands;
    }
}

// One-handed kinds leave the left hand free for a shield (the bow, held in one hand, does not).
constexpr bool IsOneHanded(RangedItemType t) { return HoldOf(t) == RangedHold::OneHand && t != RangedItemType::Bow; }

// Thrown kinds: the fighter's swing moves its arm to throwing angles.
constexpr bool IsThrown(RangedItemType t) {
    return t == RangedItemType::Javelin || t == RangedItemType::ThrowingStars || t == RangedItemType::Stone ||
           t == RangedItemType::hatchet || t == RangedItemType::grenade || t == RangedItemType::molotov;
}

}  // namespace game

template <>
struct engine::EnumNames<game::RangedItemType> {
    using T = game::RangedItemType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"Cross", T::Cross},       {"Bow", T::Bow},           {"Flame", T::Flame},
        {"Javelin", T::Javelin},   {"Machine", T::Machine},   {"Magic", T::Magic},
        {"ThrowingStars", T::ThrowingStars},       {"Pistol", T::Pistol},     {"Rifle", T::Rifle},
        {"Rocket", T::Rocket},     {"Shotgun", T::Shotgun},   {"Sniper", T::Sniper},
        {"Sonic", T::Sonic},       {"Stone", T::Stone},       {"Tesla", T::Tesla},
        {"XM25", T::XM25},         {"ShotgunAuto", T::ShotgunAuto}, {"bazooka", T::bazooka},
        {"hatchet", T::hatchet},     {"grenade", T::grenade},   {"molotov", T::molotov},
        {"bookMagic", T::bookMagic}, {"revolver", T::revolver}, {"GrenadeLauncher", T::GrenadeLauncher},
        {"M1911", T::M1911},       {"M249", T::M249},         {"Prism", T::Prism},
    };
};
