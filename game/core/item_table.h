#pragma once
// The item drawer's buttons as data (data/items.json): one row per button with its selection
// flag, the name and price fields of the text table, its category, its analytics event, whether
// its press may show an interstitial, its reward lock or tutorial step, and the template whose
// look is the button's picture ("thumbnail": "Pistol_L", or "Template/object/path" for one part
// of it) with, optionally, the part of that look to show ("thumbnailCrop": [left, bottom, right,
// top] in fractions of it: a tall fighter shows its upper body); a row without one shows the
// drawer's stand-in picture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_picture.h"
#include "game/core/hint_steps.h"
#include "game/core/item_flags.h"
#include "game/core/reward_items.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

struct TextManager;

enum class InterstitialRule { Always, Never, AfterTutorial };
enum class HintWhen { FreePlay, NotCampaign };

struct ItemRow {
    std::string handler;  // the button's operation, e.g. "Ranged_Pistol"
    Item flag{};
    std::string nameField, priceField;
    std::string category;
    std::string event;  // analytics event of an accepted press
    InterstitialRule interstitial = InterstitialRule::Always;
    std::optional<RewardItem> reward;
    std::optional<HintStep> hint;
    HintWhen hintWhen = HintWhen::FreePlay;
    std::string thumbnail, thumbnailPath;  // the picture's template and the object inside it
    engine::PictureCrop thumbnailCrop;
};

class ItemTable {
public:
    // Reads the rows; every flag once, every handler and event unique, every name and price
    // field present in `text`, every thumbnail a template of `templates` (when given) with the
    // object it names. Throws DataError naming the file and the row's field.
    static ItemTable Load(const std::string& path, const TextManager& text,
                          const engine::TemplateLibrary* templates = nullptr);

    const std::vector<ItemRow>& rows() const { return rows_; }
    const ItemRow* FindHandler(std::string_view handler) const;
    const ItemRow& ForFlag(Item flag) const { return rows_[byFlag_[Index(flag)]]; }

private:
    std::vector<ItemRow> rows_;
    std::vector<size_t> byFlag_;
};

}  // namespace game
