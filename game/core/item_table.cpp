/*
 * Reads the item rows from JSON and refuses the whole table at the first bad field. Each row is
 * checked against the selection flags, the text table, the reward and tutorial names and, if
 * given, the template library. Rows are stored in file order, and byFlag_ holds the row index of
 * each flag. After a successful load each flag has exactly one row and each handler is unique,
 * which lookups by handler or flag can rely on.
 */
#include "game/core/item_table.h"

#include <algorithm>
#include <set>

#include "engine/core/template_library.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"

namespace game {

using nlohmann::json;

namespace {
// For a field that must be there: missing, not a string and empty all fail alike. Optional fields
// are therefore tested with contains before this is called.
std::string Text(const json& row, const char* key, const std::string& path, const std::string& where) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string() || it->get<std::string>().empty())
        FailData(path, where + "." + key, "expected a text");
    return it->get<std::string>();
}

// Whether the template holds an object at `path` ("A/B"), looking into included templates.
bool HasObject(const engine::TemplateLibrary& lib, const engine::TemplateNode& root,
               const std::string& path) {
    // An empty path skips the loop and stands for the root itself, so it is found.
    const engine::TemplateNode* cur = &root;
    size_t at = 0;
    while (cur && at < path.size()) {
        // Cuts off one part per round. For A/B the first round takes A and moves to 2; the second
        // finds no slash, takes B and moves to the end, which stops the loop.
        const size_t slash = path.find('/', at);
        const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        at = slash == std::string::npos ? path.size() : slash + 1;
        const engine::TemplateNode* next = nullptr;
        for (const engine::TemplateNode& c : cur->children) {
            const engine::Template* inc = c.include.empty() ? nullptr : lib.Find(c.include);
            // An included node without a name of its own goes by the name of the included
            // template's root.
            const std::string& name = c.hasName || !inc ? c.name : inc->root().name;
            // The search goes on inside the included template's root rather than the including
            // node. If two children share the name, the later one is followed.
            if (name == part) next = inc ? &inc->root() : &c;
        }
        cur = next;
    }
    return cur != nullptr;
}
}  // namespace

ItemTable ItemTable::Load(const std::string& path, const TextManager& text,
                          const engine::TemplateLibrary* templates) {
    return ReadDataFile(path, [&](const json& doc) {
        if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array())
            FailData(path, "items", "expected a list of item rows");
        const json& list = doc["items"];
        ItemTable table;
        // SIZE_MAX means no row has claimed the flag yet; both the check for repeats and the final
        // check for gaps look for it.
        table.byFlag_.assign(kItemCount, SIZE_MAX);
        std::set<std::string> handlers, events;
        for (size_t i = 0; i < list.size(); ++i) {
            const json& r = list[i];
            std::string where = "items[" + std::to_string(i) + "]";
            if (!r.is_object()) FailData(path, where, "expected an object");
            ItemRow row;
            row.handler = Text(r, "handler", path, where);
            where += " (" + row.handler + ")";
            if (!handlers.insert(row.handler).second) FailData(path, where + ".handler", "appears twice");

            std::string flag = Text(r, "flag", path, where);
            auto item = ItemFromFlag(flag);
            if (!item) FailData(path, where + ".flag", "no selection flag named \"" + flag + "\"");
            // Together with the loop after the rows, this gives each flag one row, no more and no
            // fewer. The code below each check relies on FailData not returning.
            if (table.byFlag_[Index(*item)] != SIZE_MAX)
                FailData(path, where + ".flag", flag + " is used by two rows");
            row.flag = *item;

            row.nameField = Text(r, "name", path, where);
            // Checked here so that a misspelt field stops the load instead of showing up when the
            // item is pressed.
            if (!text.texts.count(row.nameField))
                FailData(path, where + ".name", "the text table has no field \"" + row.nameField + "\"");
            row.priceField = Text(r, "price", path, where);
            if (!text.prices.count(row.priceField))
                FailData(path, where + ".price",
                         "the text table has no price field \"" + row.priceField + "\"");
            row.category = Text(r, "category", path, where);
            bool caption = false;
            for (auto c : TextManager::Captions()) caption |= c == row.category;
            if (!caption)
                FailData(path, where + ".category", "not a category caption: \"" + row.category + "\"");
            row.event = Text(r, "event", path, where);
            // Two items sharing an event name could not be told apart in the log.
            if (!events.insert(row.event).second) FailData(path, where + ".event", "appears twice");

            std::string rule = Text(r, "interstitial", path, where);
            if (rule == "always")
                row.interstitial = InterstitialRule::Always;
            else if (rule == "never")
                row.interstitial = InterstitialRule::Never;
            else if (rule == "afterTutorial")
                row.interstitial = InterstitialRule::AfterTutorial;
            else
                FailData(path, where + ".interstitial", "expected always, never or afterTutorial");

            if (r.contains("reward")) {
                std::string id = Text(r, "reward", path, where);
                row.reward = RewardItemFromId(id);
                if (!row.reward)
                    FailData(path, where + ".reward", "no reward-locked item named \"" + id + "\"");
            }
            if (r.contains("hint")) {
                std::string hint = Text(r, "hint", path, where);
                row.hint = HintStepFromName(hint);
                if (!row.hint) FailData(path, where + ".hint", "no tutorial step named \"" + hint + "\"");
                // Read only when the row has a hint, and freePlay when left out, so a hintWhen
                // without a hint is ignored.
                std::string when = r.contains("hintWhen") ? Text(r, "hintWhen", path, where) : "freePlay";
                if (when == "freePlay")
                    row.hintWhen = HintWhen::FreePlay;
                else if (when == "notCampaign")
                    row.hintWhen = HintWhen::NotCampaign;
                else
                    FailData(path, where + ".hintWhen", "expected freePlay or notCampaign");
            }
            // PressItem returns early on a locked item, before its hint would run, so a row with
            // both could leave the tutorial stuck.
            if (row.reward && row.hint)
                FailData(path, where, "a row is reward-locked or a tutorial step, not both");
            if (r.contains("thumbnail")) {
                const std::string thumb = Text(r, "thumbnail", path, where);
                // Splits at the first slash: A/B/C gives template A and path B/C. Without a slash
                // the whole text is the template and the path stays empty, meaning its root.
                const size_t slash = thumb.find('/');
                row.thumbnail = thumb.substr(0, slash);
                if (slash != std::string::npos) row.thumbnailPath = thumb.substr(slash + 1);
                // Without a template library the names are stored unchecked, so the table can be
                // loaded without templates.
                const engine::Template* t = templates ? templates->Find(row.thumbnail) : nullptr;
                if (templates && !t)
                    FailData(path, where + ".thumbnail", "no template named \"" + row.thumbnail + "\"");
                if (t && !HasObject(*templates, t->root(), row.thumbnailPath))
                    FailData(
                        path, where + ".thumbnail",
                        "template \"" + row.thumbnail + "\" has no object \"" + row.thumbnailPath + "\"");
            }
            if (r.contains("thumbnailCrop")) {
                const json& c = r["thumbnailCrop"];
                auto fraction = [](const json& v) {
                    return v.is_number() && v.get<float>() >= 0 && v.get<float>() <= 1;
                };
                // The array and its size are tested first, as the later terms index four entries.
                // The comparisons are strict: [0.25, 0, 0.75, 1] passes, while [0.5, 0, 0.5, 1]
                // has no width and fails.
                if (!c.is_array() || c.size() != 4 || !std::all_of(c.begin(), c.end(), fraction) ||
                    c[0] >= c[2] || c[1] >= c[3])
                    FailData(path, where + ".thumbnailCrop",
                             "expected [left, bottom, right, top] from 0 to 1, left below right "
                             "and bottom below top");
                // Must follow the thumbnail block above, which fills the field tested here.
                if (row.thumbnail.empty())
                    FailData(path, where + ".thumbnailCrop", "a crop needs a thumbnail");
                row.thumbnailCrop = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                     c[3].get<float>()};
            }
            // Taken before the push, so the current size is the index the new row will get, and
            // row.flag is read before the row is moved away.
            table.byFlag_[Index(row.flag)] = table.rows_.size();
            table.rows_.push_back(std::move(row));
        }
        // Runs once all rows are in, since until then a gap may still be filled. The first flag
        // without a row is named in the error.
        for (size_t f = 0; f < kItemCount; ++f)
            if (table.byFlag_[f] == SIZE_MAX)
                FailData(path, "items", "no row selects " + std::string(kItemFlagNames[f]));
        return table;
    });
}

// Compares row by row; handlers are unique, so the first match is the only one. The pointer leads
// into rows_, so it must not be used after the table is gone.
const ItemRow* ItemTable::FindHandler(std::string_view handler) const {
    for (const auto& r : rows_)
        if (r.handler == handler) return &r;
    return nullptr;
}

}  // namespace game
