/*
 * Turns the JSON spawn table into rows indexed by item flag, and refuses a file that does not
 * cover each flag and each template field exactly once. Load resolves the groups first, copies a
 * group's settings into the rows that name it, and looks for gaps after the last row. The table in
 * use is shared through SetCurrent and Current, while the functions at the end answer questions
 * about one template or one item search.
 */
#include "game/spawning/spawn_table.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/template_library.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/game_manager.h"

namespace game {

using nlohmann::json;

namespace {

// Not owned: SetCurrent stores the bare pointer, so the table must outlive its use through
// Current().
const SpawnTable* g_current = nullptr;

// The settings a group hands to its rows. The defaults stand for "object" and "plain", so
// ReadGroups assigns nothing when it reads those two words.
struct Group {
    bool fighter = false;
    ItemSearch search = ItemSearch::None;
    SpawnRule rule = SpawnRule::Plain;
};

// Reads a required text: a missing key, another JSON type and an empty string all fail with the
// same message. The return relies on FailData throwing, since `it` may be the end iterator.
std::string Text(const json& obj, const char* key, const std::string& path, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
        FailData(path, where + "." + key, "expected a text");
    return it->get<std::string>();
}

// Names match exactly, case included, so "gun" is not found. ReadGroups turns the empty result
// into an error that lists the valid names.
std::optional<ItemSearch> SearchFromName(const std::string& s) {
    static const std::map<std::string, ItemSearch> names = {
        {"none", ItemSearch::None}, {"Stab", ItemSearch::Stab},   {"Gun", ItemSearch::Gun},
        {"Pet", ItemSearch::Pet},   {"Armor", ItemSearch::Armor}, {"Shield", ItemSearch::Shield},
        {"HeadItem", ItemSearch::HeadItem}, {"Bomb", ItemSearch::Bomb}};
    auto it = names.find(s);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, Group> ReadGroups(const json& doc, const std::string& path) {
    // A missing key yields a null value, which then fails the object test. The const reference
    // keeps the returned copy alive until the function ends.
    const json& groups = doc.value("groups", json());
    if (!groups.is_object() || groups.empty()) FailData(path, "groups", "expected an object of groups");
    std::map<std::string, Group> out;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const std::string where = "groups." + it.key();
        if (!it.value().is_object()) FailData(path, where, "expected an object");
        Group g;
        std::string reg = Text(it.value(), "registration", path, where);
        if (reg == "fighter") g.fighter = true;
        else if (reg != "object") FailData(path, where + ".registration", "expected fighter or object");
        std::string search = Text(it.value(), "search", path, where);
        auto s = SearchFromName(search);
        if (!s) FailData(path, where + ".search", "expected none, Stab, Gun, Pet, Armor, Shield, HeadItem or Bomb");
        g.search = *s;
        std::string rule = Text(it.value(), "rule", path, where);
        if (rule == "basicFighter") g.rule = SpawnRule::BasicFighter;
        else if (rule != "plain") FailData(path, where + ".rule", "expected plain or basicFighter");
        out[it.key()] = g;
    }
    return out;
}

}  // namespace

SpawnTable SpawnTable::Load(const std::string& path) {
    return ReadDataFile(path, [&](const json& doc) {
        // Has to come before value() is called on the document, which throws the JSON library's
        // own type error for anything but an object.
        if (!doc.is_object()) FailData(path, "", "expected an object");
        const std::map<std::string, Group> groups = ReadGroups(doc, path);
        const json& list = doc.value("rows", json());
        if (!list.is_array()) FailData(path, "rows", "expected a list of rows");

        const ItemTemplates record;  // its declaration order names every field a row may use
        std::set<std::string> known(record.fields().begin(), record.fields().end());
        std::set<std::string> used;

        SpawnTable table;
        // SIZE_MAX marks a flag that has no row yet. The mark exposes a second row for a flag
        // inside the loop and a missing row after it, so a table that is returned holds a valid
        // index for each flag and ForFlag can index without a check.
        table.byFlag_.assign(kItemCount, SIZE_MAX);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& r = list[i];
            std::string where = "rows[" + std::to_string(i) + "]";
            if (!r.is_object()) FailData(path, where, "expected an object");
            SpawnRow row;
            // Read before `where` is extended, so later errors in this row name both its position
            // and its flag.
            std::string flag = Text(r, "flag", path, where);
            where += " (" + flag + ")";
            auto item = ItemFromFlag(flag);
            if (!item) FailData(path, where + ".flag", "no selection flag of that name");
            if (table.byFlag_[Index(*item)] != SIZE_MAX) FailData(path, where + ".flag", "appears in two rows");
            row.flag = *item;

            for (bool isLeft : {true, false}) {
                const char* key = isLeft ? "left" : "right";
                std::string field = Text(r, key, path, where);
                if (!known.count(field))
                    FailData(path, where + "." + key, "the ItemTemplates table has no field \"" + field + "\"");
                const char* suffix = isLeft ? "_L" : "_R";
                // The last two characters must match the side: a name ending in "_L" passes as
                // left and fails as right. The size test keeps size() - 2 from wrapping around on
                // a shorter name.
                if (field.size() < 2 || field.compare(field.size() - 2, 2, suffix) != 0)
                    FailData(path, where + "." + key, "\"" + field + "\" is a field of the other side");
                if (!used.insert(field).second)
                    FailData(path, where + "." + key, "\"" + field + "\" is used by two rows");
                (isLeft ? row.left : row.right) = field;
            }

            row.group = Text(r, "group", path, where);
            auto g = groups.find(row.group);
            if (g == groups.end()) FailData(path, where + ".group", "no group \"" + row.group + "\"");
            row.fighter = g->second.fighter;
            row.search = g->second.search;
            row.rule = g->second.rule;

            if (r.contains("tutorial")) {
                std::string t = Text(r, "tutorial", path, where);
                if (t == "ragdoll") row.tutorial = TutorialRole::Ragdoll;
                else if (t == "sword") row.tutorial = TutorialRole::Sword;
                else if (t == "pistol") row.tutorial = TutorialRole::Pistol;
                else FailData(path, where + ".tutorial", "expected ragdoll, sword or pistol");
                if (row.tutorial == TutorialRole::Ragdoll && row.rule != SpawnRule::BasicFighter)
                    FailData(path, where + ".tutorial", "the tutorial ragdoll must be a basic fighter");
            }
            // The row's index is the size before push_back, and the flag is read before the move,
            // so this line must stay ahead of the next.
            table.byFlag_[Index(row.flag)] = table.rows_.size();
            table.rows_.push_back(std::move(row));
        }
        for (size_t f = 0; f < kItemCount; ++f)
            if (table.byFlag_[f] == SIZE_MAX) FailData(path, "rows", "no row for " + std::string(kItemFlagNames[f]));
        // Together with the insert test in the loop, this makes each field used exactly once.
        for (const std::string& field : record.fields())
            if (!used.count(field)) FailData(path, "rows", "no row spawns the ItemTemplates field " + field);
        return table;
    });
}

std::vector<std::string> SpawnTable::StandIns(const ItemTemplates& item_templates) const {
    std::vector<std::string> out;
    for (const SpawnRow& row : rows_)
        for (bool isLeft : {true, false}) {
            const std::string& field = row.field(isLeft);
            if (!item_templates.Has(field)) continue;
            const engine::Template* t = item_templates[field].get();
            if (t && IsStandIn(*t))
                out.push_back(std::string(FlagName(row.flag)) + " spawns the stand-in " + t->name() + " for " + field);
        }
    return out;
}

const SpawnTable* SpawnTable::Current() { return g_current; }
void SpawnTable::SetCurrent(const SpawnTable* table) { g_current = table; }

// Searching backwards from position 0 can match only at the start, so this is a prefix test on the
// file name without its folders: "placeholders_2.json" counts, "old_placeholders.json" does not.
bool IsStandIn(const engine::Template& t) {
    return std::filesystem::path(t.file()).filename().string().rfind("placeholders", 0) == 0;
}

// The event belongs to `gm`, so the pointer is good only while `gm` lives.
engine::Event* SearchEvent(GameManager& gm, ItemSearch search, bool left) {
    switch (search) {
        case ItemSearch::None: return nullptr;
        case ItemSearch::Stab: return left ? &gm.m_FindStab_L : &gm.m_FindStab_R;
        case ItemSearch::Gun: return left ? &gm.m_FindGun_L : &gm.m_FindGun_R;
        case ItemSearch::Pet: return left ? &gm.m_FindPet_L : &gm.m_FindPet_R;
        case ItemSearch::Armor: return left ? &gm.m_FindArmor_L : &gm.m_FindArmor_R;
        case ItemSearch::Shield: return left ? &gm.m_FindShield_L : &gm.m_FindShield_R;
        case ItemSearch::HeadItem: return left ? &gm.m_FindHeadItem_L : &gm.m_FindHeadItem_R;
        case ItemSearch::Bomb: return left ? &gm.m_FindBomb_L : &gm.m_FindBomb_R;
    }
    return nullptr;
}

}  // namespace game
