#pragma once
// The designer's content tables (data/tables/*.json): the left and right templates of every
// spawnable item, the pieces fighters wear or hold, the re-skin sprites, the maps, the campaign
// levels and the item names and prices. Each record's field names and order are fixed here;
// the files give the values. Loading checks every reference: a missing file, field or template
// stops the start naming file and field; a reference to a stand-in template (one defined in
// templates/placeholders.json) is accepted and reported as a warning.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "game/core/item_table.h"
#include "game/modes/campaign/campaign_levels.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

// A record of named template references in a fixed declaration order.
class TemplateRecord {
public:
    const std::vector<std::string>& fields() const { return fields_; }
    bool Has(std::string_view field) const { return refs_.count(std::string(field)) != 0; }
    // Throws std::out_of_range naming the field when the record has no such field.
    const engine::TemplateRef& operator[](std::string_view field) const;
    const engine::Template& Get(std::string_view field) const { return *(*this)[field].get(); }

    // Declaration order of the fields; filled by the record types below.
    std::vector<std::string> fields_;
    std::map<std::string, engine::TemplateRef> refs_;
};

// 236 references: a left and a right template per spawnable item, in pairs.
struct ItemTemplates : TemplateRecord {
    ItemTemplates();
    // Whether a field is the left (blue) one of its item's pair.
    bool IsLeft(std::string_view field) const;
};
// 196 references: melee extras, carried shields, armour set pieces, head items, grip pieces.
struct Armor : TemplateRecord {
    Armor();
};
// map1 .. map7.
struct Maps : TemplateRecord {
    Maps();
};

// 28 sprite names, one per body part and side, for the fighters that change side by magic.
struct Magic {
    Magic();
    std::vector<std::string> fields;
    std::map<std::string, std::string> sprites;
    const std::string& operator[](std::string_view field) const;
};

// Category captions, item display names and prices.
struct TextManager {
    static const std::array<std::string_view, 8>& Captions();
    static const std::vector<std::string>& ItemNames();  // 118 name fields, declaration order
    static std::string PriceField(std::string_view nameField);  // "<name>_coin", one exception

    std::map<std::string, std::string> texts;  // captions and names
    std::map<std::string, int> prices;        // price fields
    const std::string& Text(std::string_view field) const;  // throws std::out_of_range
    int Price(std::string_view field) const;                // throws std::out_of_range
};

// The assets as the managers hold them.
struct DataItemTemplates {
    ItemTemplates data;
};
struct DataArmor {
    Armor data;
};
struct Data_Magic {
    Magic data;
};
struct DataMap {
    Maps data;
};
struct DataLevel {
    std::vector<engine::TemplateRef> entities;
};
struct DataText {
    TextManager text;
};

enum class MagicSkin { Human, Robot, Skeleton, Bamboo };

struct DataTables {
    DataItemTemplates dataItemTemplates;
    DataArmor dataArmor;
    std::array<Data_Magic, 4> dataMagic;  // by MagicSkin
    DataMap dataMap;
    DataLevel dataLevel;
    DataText dataText;
    CampaignLevels campaign;  // the red side of every campaign level
    ItemTable items;  // the drawer's buttons
    // Stand-in references and other things worth a look, one line each.
    std::vector<std::string> warnings;

    const Data_Magic& magic(MagicSkin skin) const { return dataMagic[static_cast<size_t>(skin)]; }

    // Reads <tablesDir>/item_templates.json, armor.json, magic.json, maps.json, levels.json,
    // campaign_levels.json, text.json and items.json. Throws DataError naming file and field. `spriteExists`, when given, is asked
    // about every sprite name of the magic table.
    static DataTables Load(const std::string& tablesDir, const engine::TemplateLibrary& templates,
                           const std::function<bool(const std::string&)>& spriteExists = {});

    // The tables the running game loaded (set at start-up).
    static const DataTables& Current();  // throws when none is loaded
    static bool Loaded();
    static void SetCurrent(const DataTables* tables);
};

// Templates in this file are stand-ins for content still to come.
inline constexpr const char* kPlaceholderTemplateFile = "placeholders.json";

}  // namespace game
