#include "game/core/data_tables.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/template_library.h"
#include "game/core/data_file.h"

namespace game {

using nlohmann::json;

namespace {

// Cuts at commas, trims the spaces around each piece and drops empty ones, so a doubled or
// trailing comma adds no field. "cross, Bow" gives "cross" and "Bow".
std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(',', at);
        if (end == std::string_view::npos) end = list.size();
        std::string_view piece = list.substr(at, end - at);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        if (!piece.empty()) out.emplace_back(piece);
        at = end + 1;
    }
    return out;
}

// The spawnable items after the four fighters; each gives <name>_L and <name>_R.
constexpr std::string_view kItemTemplatesItems =
    "cross, Bow, Flame, Javelin, Hatchet, Machine, Magic, ThrowingStars, Pistol, Revolver, Rifle, Rocket, Shotgun, "
    "Sniper, Sonic, stone, tesla, xm25, ShotgunAuto, Bazooka, Grenade, Molotov, Teleport, bookMagic, GrenadeLauncher, "
    "m1911, m249, prism, woodenClub, arbiter, axe, cerberus, chainSword, chainSaw, hammer, knife, lightBlue, "
    "lightRed, mace, pike, powerPan, scissors, shovel, stormAxe, sword, dual_sword, blade, staff, "
    "pollaxe, ice, katana, redCrown, armor_Military, armor_Iron, armor_Samurai, armor_Roman, armor_Persian, "
    "armor_Leather, armor_Star, armor_China, armor_Mask, armor_WW, armor_JetPack, armor_Suit, "
    "armor_Dracula, armor_Broom, armor_Doctor, armor_Swat, shield_Iron, shield_Magic, shield_Police, "
    "shield_Power, shield_Roman, shield_Wooden, shield_Tactical, mcBallista, trap, landmine, petrol, "
    "trebuchet, cannon, rocketCart, tank, battleRobot, drone, robot, clay, rainbow, dragon, horse, motorbike, "
    "car, camel, wolf, elephant, saber, eagle, giantApe, toiletRagdoll, tripleToiletRagdoll, toiletAndroid, "
    "sinkRagdoll, sinkAndroid, binRagdoll, binAndroid, tiger, laserVisor, bomb, laserBombVest, "
    "cameraBlast, speakerBlast, tvBlast, teslaBlast, pumpkin";

// Each name is a key in text.json and, through PriceField, leads to a price key. Case counts, and
// the spelling differs from the template list: `Mace` here, `mace` there.
constexpr std::string_view kTextItemNames =
    "ragdoll, android, bamboo, bone, Wooden, knife, sword, axe, pike, chainSword, hammer, scissors, "
    "chainMace, shovel, chainSaw, Mace, lightRed, lightBlue, Arbiter, stormAxe, cerberus, dual_sword, "
    "staff, pollaxe, katana, ice, blade, redCrown, bow, cross, stone, throwingStars, javelin, hatchet, "
    "magicStaff, pistol, shotgun, shotgunAuto, rifle, sniper, machineGun, rocket, tesla, flame, sonic, "
    "xm25, m1911, m249, bazooka, bookMagic, revolver, grenadeLauncher, prism, a_leather, a_iron, a_suit, a_samurai, "
    "a_roman, a_JetPack, a_persian, a_military, a_star, a_mask, a_WW, a_china, s_wooden, s_iron, s_roman, "
    "s_magic, s_police, s_power, a_dracula, a_broom, a_doctor, a_swat, s_tactical, m_trap, m_landmine, "
    "m_ballista, m_trebuchet, m_cannon, m_rocketCart, m_tank, m_dragon, m_battleRobot, m_giantApe, "
    "m_toiletRagdoll, m_tripleToiletRagdoll, m_toiletAndroid, m_drone, m_robot, m_sinkRagdoll, "
    "m_sinkAndroid, m_binRagdoll, m_binAndroid, m_clay, p_Horse, p_Motorbike, p_car, p_Camel, "
    "p_Wolf, p_Elephants, p_Saber, p_Eagle, p_Tiger, x_Blast, x_Grenade, x_Molotov, x_PetrolGas, x_Bomb, "
    "x_LaserBombVest, x_CameraBlast, x_SpeakerBlast, x_tvBlast, x_Teleport, x_teslaBlast, x_pumpkin, x_rainbow";

// Eight pieces belong to every set; the upper legs and the lower hands add two each. A full set
// therefore has 12 names and a set lacking one pair has 10.
std::vector<std::string> ArmorSet(const std::string& prefix, bool upperLegs, bool lowerHands,
                                  const char* lowerLeft = "_LowerHandLeft", const char* lowerRight = "_LowerHandRight") {
    std::vector<std::string> out;
    for (const char* s : {"_Head", "_Chest", "_Belly", "_Hip"}) out.push_back(prefix + s);
    if (upperLegs) {
        out.push_back(prefix + "_UpLegLeft");
        out.push_back(prefix + "_UpLegRight");
    }
    for (const char* s : {"_LowerLegLeft", "_LowerLegRight", "_UpHandLeft", "_UpHandRight"}) out.push_back(prefix + s);
    if (lowerHands) {
        out.push_back(prefix + lowerLeft);
        out.push_back(prefix + lowerRight);
    }
    return out;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Only the file name is compared, so the directory it lies in does not matter.
bool IsPlaceholder(const engine::Template& t) {
    return std::filesystem::path(t.file()).filename() == kPlaceholderTemplateFile;
}

// Hands the table's document to `read`, its JSON type errors named by the file and the path.
template <class Read>
void ReadTable(const std::string& path, Read&& read) {
    ReadDataFile(path, [&](const json& doc) {
        if (!doc.is_object()) FailData(path, "", "expected an object");
        read(doc);
    });
}

// Every declared field must be given, and nothing else ("comment" aside).
void CheckFieldSet(const json& obj, const std::vector<std::string>& fields, const std::string& path,
                   const std::string& where) {
    std::map<std::string, bool> declared;
    for (const auto& f : fields) declared[f] = true;
    // Unknown keys are looked for before missing ones. A misspelt key breaks both rules, and this
    // order names what was typed: `Bow_l` is refused before `Bow_L` is reported missing.
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (it.key() != "comment" && !declared.count(it.key()))
            FailData(path, where + it.key(), "not a field of this table (misspelt?)");
    // Callers then index the const object with operator[], which nlohmann::json leaves undefined
    // for an absent key, so this check must come first.
    for (const auto& f : fields)
        if (!obj.contains(f)) FailData(path, where + f, "missing");
}

struct PlaceholderNote {
    std::vector<std::string> fields;
    void Report(const std::string& path, size_t total, std::vector<std::string>& warnings) const {
        if (fields.empty()) return;
        std::string list;
        // At most four fields are spelt out: six found among 236 give "6 of 236", four names and
        // "...".
        for (size_t i = 0; i < fields.size() && i < 4; ++i) list += (i ? ", " : "") + fields[i];
        if (fields.size() > 4) list += ", ...";
        warnings.push_back(path + ": " + std::to_string(fields.size()) + " of " + std::to_string(total) +
                           " references point at stand-in templates (" + list + ")");
    }
};

// Turns a JSON value into a reference with its target looked up. This relies on FailData not
// returning, since the target is dereferenced right after the null test. `field` is the path
// within the file, such as `data.Bow_L`.
engine::TemplateRef ResolveTemplate(const json& value, const engine::TemplateLibrary& templates,
                                    const std::string& path, const std::string& field, PlaceholderNote& note) {
    if (!value.is_string() || value.get<std::string>().empty()) FailData(path, field, "expected a template name");
    engine::TemplateRef ref;
    ref.name = value.get<std::string>();
    ref.target = templates.Find(ref.name);
    if (!ref.target) FailData(path, field, "no template named \"" + ref.name + "\"");
    if (IsPlaceholder(*ref.target)) note.fields.push_back(field);
    return ref;
}

// Needs a record whose constructor has listed its fields. A failure halfway leaves the earlier
// references set, but Load drops the record along with its local result.
void LoadRecord(TemplateRecord& record, const json& obj, const engine::TemplateLibrary& templates,
                const std::string& path, const std::string& where, std::vector<std::string>& warnings) {
    if (!obj.is_object()) FailData(path, where, "expected an object of fields");
    CheckFieldSet(obj, record.fields(), path, where.empty() ? "" : where + ".");
    PlaceholderNote note;
    for (const auto& f : record.fields())
        record.refs_[f] = ResolveTemplate(obj[f], templates, path, (where.empty() ? "" : where + ".") + f, note);
    note.Report(path, record.fields().size(), warnings);
}

// Not owned: whoever calls SetCurrent must keep the tables alive while Current may still be used.
const DataTables* g_current = nullptr;

}  // namespace

// --- records --------------------------------------------------------------------------------

const engine::TemplateRef& TemplateRecord::operator[](std::string_view field) const {
    // Searches the loaded references, not the declared names, so a declared field throws too until
    // loading has filled it.
    auto it = refs_.find(std::string(field));
    if (it == refs_.end()) throw std::out_of_range("no table field named \"" + std::string(field) + "\"");
    return it->second;
}

// Lists left and right in turn, left at the even index; IsLeft depends on that. Four fighters give
// 8 fields and 114 items give 228, together 236.
ItemTemplates::ItemTemplates() {
    fields_ = {"Ragdoll_L", "Ragdoll_R", "Android_L", "Android_R",
               "Bamboo_L",   "Bamboo_R",   "Bone_L",    "Bone_R"};
    for (const std::string& name : Split(kItemTemplatesItems)) {
        fields_.push_back(name + "_L");
        if (name == "stormAxe") fields_.push_back("stormAxe_R");
        else if (name == "armor_Dracula") fields_.push_back("armor_Dracula_R");
        else fields_.push_back(name + "_R");
    }
}

// `cross_L`, at index 8, is found; `cross_R`, at 9, is stepped over. An unknown name also gives
// false, so false alone does not prove a right-side field.
bool ItemTemplates::IsLeft(std::string_view field) const {
    for (size_t i = 0; i < fields_.size(); i += 2)
        if (fields_[i] == field) return true;
    return false;
}

// The 196 names are 12 extras and shields, 160 set pieces, 16 worn head and body items and 8 grip
// pieces. Ten of the 14 sets are full with 12 pieces; Roman, China and Mask lack the upper legs
// and Doctor the lower hands, leaving 10 each: 120 + 40 = 160.
Armor::Armor() {
    fields_ = {"stab_WoodenClub",    "stab_WarAxe",  "stab_arbiter",  "stab_blade_L",  "stab_blade_R",  "shield_Iron",
               "shield_Magic", "shield_Police", "shield_Power", "shield_Roman", "shield_Wooden", "shield_Tactical"};
    for (const char* set : {"Military", "Iron", "Dracula", "Leather", "Samurai", "Roman", "Persian", "Star", "China",
                            "Mask", "WW", "Suit", "Doctor", "Swat"}) {
        std::string s = set;
        if (s == "Roman" || s == "China" || s == "Mask") Append(fields_, ArmorSet(s, false, true));
        else if (s == "Doctor") Append(fields_, ArmorSet(s, true, false));
        else if (s == "Swat") Append(fields_, ArmorSet(s, true, true, "_LowerHandLeft", "_LowerHandRight"));
        else Append(fields_, ArmorSet(s, true, true));
    }
    Append(fields_, {"LaserVisor_Head_L", "LaserVisor_Head_R", "TV_Head_L", "TV_Head_R", "tesla_Head_L", "tesla_Head_R",
                     "Pumpkin_Head_L", "Pumpkin_Head_R", "bomb_Body_L", "bomb_Body_R", "Camera_Head_L",
                     "Camera_Head_R", "Speaker_Head_L", "Speaker_Head_R", "laserBombVest_Body_L", "laserBombVest_Body_R"});
    Append(fields_, {"m1911_L", "m1911_R", "m1911_R1", "m1911_R2", "m249_L1", "m249_L2", "m249_R1", "m249_R2"});
}

Maps::Maps() {
    for (int i = 1; i <= 7; ++i) fields_.push_back("map" + std::to_string(i));
}

// Two sides of 14 parts, the whole left side first, unlike the alternating pairs of ItemTemplates.
// In `UpHandLeft_R` only the suffix is the side.
Magic::Magic() {
    for (const char* side : {"_L", "_R"})
        for (const char* part : {"Head", "Chest", "Belly", "Hip", "UpHandLeft", "UpHandRight", "LowHandLeft",
                                 "LowHandRight", "UpLegLeft", "UpLegRight", "LowLegLeft", "LowLegRight", "LegLeft",
                                 "LegRight"})
            fields.push_back(std::string(part) + side);
}

const std::string& Magic::operator[](std::string_view field) const {
    auto it = sprites.find(std::string(field));
    if (it == sprites.end()) throw std::out_of_range("no sprite field named \"" + std::string(field) + "\"");
    return it->second;
}

const std::array<std::string_view, 8>& TextManager::Captions() {
    static const std::array<std::string_view, 8> captions = {"character", "stabbing", "ranged", "equipment",
                                                             "machine",   "pet",      "bomb",    "magic"};
    return captions;
}

const std::vector<std::string>& TextManager::ItemNames() {
    // Split once, on the first call; later calls return the same vector.
    static const std::vector<std::string> names = Split(kTextItemNames);
    return names;
}

std::string TextManager::PriceField(std::string_view nameField) {
    // This key drops the `Gas` of its name; other names just gain the suffix, as `knife` becomes
    // `knife_coin`.
    if (nameField == "x_PetrolGas") return "x_Petrol_coin";
    return std::string(nameField) + "_coin";
}

// Captions and item names share one map, so an item must not be named like a caption.
const std::string& TextManager::Text(std::string_view field) const {
    auto it = texts.find(std::string(field));
    if (it == texts.end()) throw std::out_of_range("no text field named \"" + std::string(field) + "\"");
    return it->second;
}

// Takes the price field, not the item name: `knife_coin` is found, `knife` throws. PriceField
// leads from one to the other.
int TextManager::Price(std::string_view field) const {
    auto it = prices.find(std::string(field));
    if (it == prices.end()) throw std::out_of_range("no price field named \"" + std::string(field) + "\"");
    return it->second;
}

// --- loading ----------------------------------------------------------------------------------

DataTables DataTables::Load(const std::string& dir, const engine::TemplateLibrary& templates,
                            const std::function<bool(const std::string&)>& spriteExists) {
    // Everything is read into this local value, so an exception leaves the current tables as they
    // were.
    DataTables t;
    // These files share one shape, a `data` object of template names, so one reader serves all
    // three through the base type.
    const std::pair<const char*, TemplateRecord*> records[] = {
        {"item_templates.json", &t.dataItemTemplates.data}, {"armor.json", &t.dataArmor.data}, {"maps.json", &t.dataMap.data}};
    for (const auto& [file, record] : records) {
        const std::string path = dir + "/" + file;
        ReadTable(path, [&](const json& doc) {
            LoadRecord(*record, MemberOrNull(doc, "data"), templates, path, "data", t.warnings);
        });
    }
    {
        std::string path = dir + "/magic.json";
        ReadTable(path, [&](const json& doc) {
            // Must keep the order of MagicSkin, whose value is the index in DataTables::magic:
            // Robot is 1 and finds `robot` in dataMagic[1].
            const char* skins[] = {"human", "robot", "skeleton", "bamboo"};
            CheckFieldSet(doc, {skins[0], skins[1], skins[2], skins[3]}, path, "");
            for (size_t s = 0; s < 4; ++s) {
                Magic& m = t.dataMagic[s].data;
                const json& obj = doc[skins[s]];
                std::string where = std::string(skins[s]) + ".";
                if (!obj.is_object()) FailData(path, skins[s], "expected an object of sprite names");
                CheckFieldSet(obj, m.fields, path, where);
                for (const auto& f : m.fields) {
                    const json& v = obj[f];
                    if (!v.is_string() || v.get<std::string>().empty())
                        FailData(path, where + f, "expected a sprite name");
                    // Calling an empty std::function throws, so it is tested first; without one,
                    // sprite names are not looked up.
                    if (spriteExists && !spriteExists(v.get<std::string>()))
                        FailData(path, where + f, "no sprite named \"" + v.get<std::string>() + "\"");
                    m.sprites[f] = v.get<std::string>();
                }
            }
        });
    }
    {
        std::string path = dir + "/levels.json";
        ReadTable(path, [&](const json& doc) {
            const json& list = MemberOrNull(doc, "entities");
            if (!list.is_array()) FailData(path, "entities", "expected a list of level template names");
            PlaceholderNote note;
            // The file's order is kept, so an entry's index in the file is its index in
            // `entities`.
            for (size_t i = 0; i < list.size(); ++i)
                t.dataLevel.entities.push_back(
                    ResolveTemplate(list[i], templates, path, "entities[" + std::to_string(i) + "]", note));
            note.Report(path, list.size(), t.warnings);
        });
    }
    // Has to follow the item templates and the levels: run earlier, it would be handed records
    // without their references.
    t.campaign = CampaignLevels::Load(dir + "/campaign_levels.json", t.dataItemTemplates.data, t.dataLevel, templates, t.warnings);
    {
        std::string path = dir + "/text.json";
        ReadTable(path, [&](const json& doc) {
            // Eight captions plus a name and a price for each of 118 items make 244 expected keys.
            std::vector<std::string> fields;
            for (auto c : TextManager::Captions()) fields.emplace_back(c);
            for (const auto& n : TextManager::ItemNames()) {
                fields.push_back(n);
                fields.push_back(TextManager::PriceField(n));
            }
            CheckFieldSet(doc, fields, path, "");
            TextManager& text = t.dataText.text;
            for (auto c : TextManager::Captions()) {
                const json& v = doc[std::string(c)];
                // An empty text passes, unlike an empty template or sprite name.
                if (!v.is_string()) FailData(path, std::string(c), "expected a text");
                text.texts[std::string(c)] = v.get<std::string>();
            }
            for (const auto& n : TextManager::ItemNames()) {
                const json& name = doc[n];
                if (!name.is_string()) FailData(path, n, "expected a text");
                std::string pf = TextManager::PriceField(n);
                const json& price = doc[pf];
                text.texts[n] = name.get<std::string>();
                // The top price, 1,000,000,000, fits a 32-bit int, which ends at 2,147,483,647.
                text.prices[pf] = ReadDataNumber<int>(price, engine::range::Between(0, 1e9), path, pf);
            }
        });
    }
    // Comes after the texts because it is handed the names and prices read above.
    t.items = ItemTable::Load(dir + "/items.json", t.dataText.text, &templates);
    return t;
}

bool DataTables::Loaded() { return g_current != nullptr; }

const DataTables& DataTables::Current() {
    if (!g_current) throw std::logic_error("the data tables are not loaded");
    return *g_current;
}
// Passing null makes Loaded false and Current throw again.
void DataTables::SetCurrent(const DataTables* tables) { g_current = tables; }

}  // namespace game
