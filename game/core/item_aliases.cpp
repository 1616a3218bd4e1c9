/*
 * Maps old item and operation names to present ones and suggests near matches for an unknown name.
 * Load checks the alias file against the present names and fills two stores: a map from old to new
 * name, and a list of all names, old and new. Resolve reads the map, Known reads the list, and
 * Closest ranks the list and passes its results through Resolve. One table can be published
 * through SetCurrent for the whole program to read.
 */
#include "game/core/item_aliases.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/core/edit_distance.h"
#include "engine/core/regular_file.h"
#include "game/core/data_file.h"

namespace game {

using nlohmann::json;

namespace {

// Not owned: whoever calls SetCurrent must keep the table alive while it is set.
const ItemAliases* g_current = nullptr;

// The first key an object of `text` holds twice, with the path of its object ("items.Axe"); the
// parsed document keeps only one of them, so the check reads the text. Empty when there is none.
std::string KeyTwice(const std::string& text) {
    std::vector<std::set<std::string>> open;  // the keys met so far in each open object
    std::vector<std::string> keys;            // the key each open object was met under
    std::string last, twice;
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& value) {
        // After the first repeat the stacks are no longer kept up, which is harmless because
        // nothing reads them again.
        if (!twice.empty()) return true;
        if (event == json::parse_event_t::object_start) {
            // The root object is pushed under an empty key, as no key has been met yet.
            keys.push_back(last);
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            open.pop_back();
            keys.pop_back();
        } else if (event == json::parse_event_t::key) {
            last = value.get<std::string>();
            if (!open.back().insert(last).second) {
                // Starts at 1 to skip the root's empty key. For a second Axe inside items, keys
                // holds the empty key and items, so the result is items.Axe.
                for (size_t i = 1; i < keys.size(); ++i) twice += keys[i] + ".";
                twice += last;
            }
        }
        return true;
    };
    (void)json::parse(text, watch, false);
    return twice;
}

}  // namespace

ItemAliases ItemAliases::Load(const std::string& path, const std::vector<std::string>& items,
                              const std::vector<std::string>& operations) {
    ItemAliases out;
    const std::set<std::string> itemSet(items.begin(), items.end()), operationSet(operations.begin(), operations.end());
    ReadDataFile(path, [&](const json& doc) {
        if (!doc.is_object()) FailData(path, "", "expected an object of \"items\" and \"shopOperations\"");
        CheckKeys(doc, {"items", "shopOperations"}, path, "");
        std::string text;
        if (engine::ReadRegularFile(path, text) == engine::FileRead::Ok)
            if (const std::string twice = KeyTwice(text); !twice.empty()) FailData(path, twice, "listed twice");
        struct Section {
            const char* key;
            const std::set<std::string>& names;
            const char* kind;
        };
        // Each section is checked against its own kind of name, so an alias under items cannot
        // point to a shop operation.
        for (const Section& s : {Section{"items", itemSet, "drawer item"}, Section{"shopOperations", operationSet, "shop operation"}}) {
            const json& table = MemberOrNull(doc, s.key);
            if (!table.is_object()) FailData(path, s.key, "expected an object of old names and the names they now have");
            for (auto it = table.begin(); it != table.end(); ++it) {
                const std::string field = std::string(s.key) + "." + it.key();
                if (!it.value().is_string()) FailData(path, field, "expected the name it now has");
                const std::string& now = it.value().get_ref<const std::string&>();
                if (!s.names.count(now)) FailData(path, field, "no " + std::string(s.kind) + " is named \"" + now + "\"");
                // Both sets are tested for both sections because Resolve uses a single map: an old
                // item name equal to a present operation would redirect that operation.
                if (itemSet.count(it.key()) || operationSet.count(it.key()))
                    FailData(path, field, "\"" + it.key() + "\" is a present name, not an old one");
                // Repeats inside one section were caught in the text above; this catches an old
                // name that stands in both sections.
                if (!out.newName_.emplace(it.key(), now).second) FailData(path, field, "listed twice");
            }
        }
    });
    // Present names go in before old ones, and Closest relies on this order to settle ties.
    out.known_ = items;
    out.known_.insert(out.known_.end(), operations.begin(), operations.end());
    for (const auto& [old, now] : out.newName_) out.known_.push_back(old);
    return out;
}

// One lookup is enough, since Load lets an alias point only to a present name and never be one. An
// unknown name comes back as the argument itself, so a temporary passed in must outlive the use of
// the result.
const std::string& ItemAliases::Resolve(const std::string& name) const {
    const auto it = newName_.find(name);
    return it == newName_.end() ? name : it->second;
}

bool ItemAliases::Known(const std::string& name) const {
    for (const std::string& k : known_)
        if (k == name) return true;
    return false;
}

std::vector<std::string> ItemAliases::Closest(const std::string& name, size_t most) const {
    // A name lies as near as its whole or any part after an underscore does (one step more):
    // "Sword" means "Melee_Sword" rather than any short name a few letters away.
    auto distance = [&](const std::string& known) {
        size_t d = engine::EditDistance(name, known);
        // Tries the part after every underscore, not just the last. Sword against Melee_Sword
        // costs 6 as a whole, but the part after the underscore costs 0, plus 1, so the distance
        // is 1.
        for (size_t at = known.find('_'); at != std::string::npos; at = known.find('_', at + 1))
            d = std::min(d, 1 + engine::EditDistance(name, std::string_view(known).substr(at + 1)));
        return d;
    };
    std::vector<std::pair<size_t, size_t>> near;  // distance, index into known_
    for (size_t i = 0; i < known_.size(); ++i) near.emplace_back(distance(known_[i]), i);
    // A stable sort keeps the order of known_ among equal distances, so a present name comes
    // before an old one that is just as near.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& [d, i] : near) {
        // An old spelling is shown as its present name, so an item matched through both spellings
        // is listed once.
        const std::string& now = Resolve(known_[i]);
        bool listed = false;
        for (const std::string& o : out) listed |= o == now;
        if (!listed) out.push_back(now);
        if (out.size() == most) break;
    }
    return out;
}

const ItemAliases* ItemAliases::Current() { return g_current; }
void ItemAliases::SetCurrent(const ItemAliases* aliases) { g_current = aliases; }

}  // namespace game
