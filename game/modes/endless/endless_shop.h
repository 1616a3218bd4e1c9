#pragma once
// The endless shop as one table (data/modes/endless/shop.json): per shop operation its drawer
// button (an item handler, whose price the press charges), the template it creates, where
// (at a random left spawn point, or at the first roster fighter that passes its test), its
// warnings, its drop offset and its reward lock. EndlessManager runs the rows; ChooseFighter
// is the roster scan they share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/reward_items.h"

namespace game {

class CharacterController;

enum class ShopPlace { SpawnPoint, Fighter };
// A fighter test over the equipment flags as they stand at the press.
enum class ShopTest { Any, Unarmed, NoRangedNoShield, NoRanged, NoArmour, FreeShieldHand, PowerShieldHand, NoJetPack, NoBomb, NoMount };
enum class ShopWarn { Never, BeforeScan, AfterFruitlessScan };

struct ShopOffset {
    bool whole = false;  // a whole number from lo to hi, else a real number in [lo, hi]
    float lo = 0, hi = 0;
    bool used() const { return lo != 0 || hi != 0; }
};

struct ShopRow {
    std::string op;        // "Buy_Melee_Knife": the operation's name and its button's name
    std::string button;    // the drawer's item handler it sits on ("Melee_Knife")
    std::string templateName;  // a left field of the item table
    ShopPlace place = ShopPlace::Fighter;
    ShopTest test = ShopTest::Any;
    ShopWarn noCharacter = ShopWarn::Never;
    bool noEquipment = false;  // warn when the roster's last entry fails the test
    bool asUnit = false;       // registered on the left side and kept in the roster
    ShopOffset dx, dy;         // drawn x first, then y
    std::optional<RewardItem> reward;
};

class EndlessShop {
public:
    // Throws DataError naming the file and the row's field; `isTemplate` checks template names,
    // `isLeft` that a template is blue's (the shop sells to blue), `isButton` the drawer
    // handlers. Every operation and every button is used once.
    static EndlessShop Load(const std::string& path, const std::function<bool(const std::string&)>& isTemplate,
                            const std::function<bool(const std::string&)>& isButton,
                            const std::function<bool(const std::string&)>& isLeft = {});

    const std::vector<ShopRow>& rows() const { return rows_; }
    const ShopRow* FindOp(const std::string& op) const;
    const ShopRow* ForButton(const std::string& handler) const;

    static const EndlessShop* Current();
    static void SetCurrent(const EndlessShop* shop);

    static EndlessShop FromRows(std::vector<ShopRow> rows);

private:
    std::vector<ShopRow> rows_;
};

// Whether a fighter passes a test. `pistolInHand`: the ranged item it holds is a pistol-type gun.
struct FighterFlags {
    bool isStabbing = false, isRanger = false, isShield = false, isArmor = false, isBomb = false;
    bool isJetPack = false, isPetMounts = false, pistolInHand = false;
    // Never chosen: a dead fighter takes up nothing, and one item bought for a fighter and not
    // yet taken up is enough, so nobody pays for an item no one can take.
    bool dead = false, pending = false;
};
bool PassesTest(ShopTest test, const FighterFlags& f);
FighterFlags FlagsOf(const CharacterController& c);

// One roster entry as the scan sees it.
struct RosterEntry {
    enum class Kind { Gone, NoFighter, Fighter } kind = Kind::Gone;
    FighterFlags flags;
};
struct ScanResult {
    std::optional<size_t> chosen;  // the earliest entry that passes
    bool warnNoEquipment = false;  // the last entry is a fighter that fails (and the row warns)
};
ScanResult ChooseFighter(const std::vector<RosterEntry>& roster, const ShopRow& row);

}  // namespace game

