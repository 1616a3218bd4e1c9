/*
 * Expands one macro list into both the Item enum and the table of flag names, so that a value and
 * its name share the same index. Index and FlagName go from item to position and name, and
 * ItemFromFlag goes back from a name. Arrays of kItemCount entries, such as the manager's
 * selection, are indexed the same way.
 */
#pragma once
// The items the drawer can select, one selection flag each, in the game manager's order.
// The list is the schema of the selection: the item table (data/items.json) names its rows by
// these flags, and the tap spawner reads the selection through them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// The position in this list is the item's number: isRagdollFighter is 0 and isBow, the twelfth, is
// 11. Inserting or moving an entry renumbers those after it. A new entry also needs a row in the
// item table, as ItemTable::Load rejects a flag without one.
#define RB_ITEM_FLAGS(X) \
    X(isRagdollFighter) X(isAndroidFighter) X(isBambooFighter) X(isBoneFighter) X(isShield_Iron) X(isShield_Magic) \
    X(isShield_Police) X(isShield_Power) X(isShield_Roman) X(isShield_Wooden) X(isShield_Tactical) \
    X(isBow) X(isCross) X(isFlame) X(isJavelin) X(isMachine) X(isMagic) X(isThrowingStars) X(isPistol) X(isRifle) \
    X(isRocket) X(isShotGun) X(isSniper) X(isSonic) X(isStone) X(isTesla) X(isXm25) X(isShotGunAuto) \
    X(isBazooka) X(isHatchet) X(isRevolver) X(isGrenadeLauncher) X(isPrism) X(isArmor_Military) X(isArmor_Iron) \
    X(isArmor_Samurai) X(isArmor_Persian) X(isArmor_Star) X(isArmor_Roman) X(isArmor_Leather) X(isArmor_China) \
    X(isArmor_Mask) X(isArmor_WW) X(isArmor_Suit) X(isArmor_Dracula) X(isArmor_Swat) X(isWoodenClub) X(isArbiter) \
    X(isAxe) X(isCerberus) X(isChainSword) X(isChainSaw) X(isHammer) X(isKnife) X(isLightBlue) X(isLightRed) \
    X(isMace) X(isPike) X(isPowerPan) X(isScissors) X(isShovel) X(isStormAxe) X(isSword) X(isDual_Sword) \
    X(isStaff) X(isPollaxe) X(isICE) X(isCrownSceptre) X(isTrap) X(isLandMine) X(isBallista) X(isTrebuchet) \
    X(isCannon) X(isRocketCart) X(isTank) X(isBattleRobot) X(isDrone) X(isJetPack) X(isRobotBomb) X(isBookMagic) \
    X(isBlade) X(isKatana) X(isDragon) X(isHorse) X(isCamel) X(isWolf) X(isElephants) X(isSaber) \
    X(isEagle) X(isGiantApe) X(isToiletRagdoll) X(isToiletAndroid) X(isTripleToiletRagdoll) X(isSinkRagdoll) \
    X(isSinkAndroid) X(isBinRagdoll) X(isBinAndroid) X(isTiger) X(isBlast) X(isGrenade) \
    X(isPetrolGas) X(isBomb) X(isCameraBlast) X(isSpeakerBlast) X(isTvBlast) X(isMolotov) X(isTeleport) \
    X(isTeslaBlast) X(isClay) X(isMotorbike) X(isM1911) X(isM249) X(isPumpkin) X(isArmor_Broom) X(isArmor_Doctor) \
    X(isRainbow) X(isLaserBombVest) X(isCar)

// An unsigned char holds at most 256 items.
enum class Item : unsigned char {
#define RB_ITEM_ENUM(f) f,
    RB_ITEM_FLAGS(RB_ITEM_ENUM)
#undef RB_ITEM_ENUM
};

// The size must be changed together with the list. More names than 118 do not compile, but fewer
// would leave empty names at the end and kItemCount too high.
inline constexpr std::array<std::string_view, 118> kItemFlagNames = {
#define RB_ITEM_NAME(f) #f,
    RB_ITEM_FLAGS(RB_ITEM_NAME)
#undef RB_ITEM_NAME
};
inline constexpr size_t kItemCount = kItemFlagNames.size();

inline constexpr size_t Index(Item i) { return static_cast<size_t>(i); }
inline constexpr std::string_view FlagName(Item i) { return kItemFlagNames[Index(i)]; }
// Needs the exact spelling, case included; an unknown flag gives an empty result, which the table
// loader reports.
inline std::optional<Item> ItemFromFlag(std::string_view flag) {
    for (size_t i = 0; i < kItemCount; ++i)
        if (kItemFlagNames[i] == flag) return static_cast<Item>(i);
    return std::nullopt;
}

}  // namespace game
