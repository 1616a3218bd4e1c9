/*
 * Turns the JSON wound file into a table indexed by skin, part, leg band and torso pattern, and
 * keeps the table in use. Loading walks fixed name lists, so a listed name without an entry fails
 * the load, while a reader checks values and carries the field path for the error text. The table
 * is handed out only after these checks have passed. The current one sits in a single slot, filled
 * by an explicit set or by the first request.
 */
#include "game/bodyparts/wound_table.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "game/core/data_file.h"

namespace game {

using nlohmann::json;

namespace {

// The position of a name is its Skin value, so reordering the list would load one skin's rules
// under another.
constexpr const char* kSkinNames[kSkinCount] = {"android", "bamboo", "ragdoll", "bone"};
constexpr const char* kPartNames[kWoundPartCount] = {"Head", "Chest", "Belly", "Hip",
                                                     "UpHand", "LowHand", "UpLeg", "LowLeg"};
// Follows LegBand, whose order differs from Skin: index 0 is Ragdoll here but Android in
// kSkinNames.
constexpr const char* kLegBandNames[3] = {"LowLeg_Ragdoll", "Leg_Bamboo", "Leg_Android"};
constexpr const char* kPatternNames[6] = {"Chest_Holes", "Belly_Holes", "Hip_Holes",
                                          "Chest_Wound", "Belly_Wound", "Hip_Wound"};

// Checks and converts the values of one document. It holds the path by reference, so the string
// must outlive it; Load keeps both within one call.
struct Reader {
    const std::string& path;

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const { FailData(path, field, what); }

    // Returns a reference into the document, valid only while the document lives; ReadDataFile
    // keeps it until the loader returns.
    const json& Member(const json& parent, const std::string& key, const std::string& field) const {
        if (!parent.is_object()) Fail(field, "expected an object");
        auto it = parent.find(key);
        if (it == parent.end()) Fail(field + "." + key, "missing");
        return *it;
    }
    // A pixel's column or row of a part's texture.
    int Int(const json& j, const std::string& field) const {
        return ReadDataNumber<int>(j, engine::range::Between(0, 4096), path, field);
    }
    // A health amount: a threshold, a drain per second.
    float Number(const json& j, const std::string& field) const {
        return ReadDataNumber<float>(j, engine::range::kNonNegative, path, field);
    }
    std::pair<int, int> Range(const json& j, const std::string& field) const {
        if (!j.is_array() || j.size() != 2) Fail(field, "expected [first, last], got " + engine::JsonExcerpt(j));
        int a = Int(j[0], field + "[0]"), b = Int(j[1], field + "[1]");
        // Equal ends pass, since both are inclusive: [5, 5] is one column or row, while [6, 5]
        // fails.
        if (a > b) Fail(field, "first is past last in " + engine::JsonExcerpt(j));
        return {a, b};
    }
    PixelBox Box(const json& j, const std::string& field) const {
        auto [x0, x1] = Range(Member(j, "x", field), field + ".x");
        auto [y0, y1] = Range(Member(j, "y", field), field + ".y");
        return {x0, x1, y0, y1};
    }
    std::optional<PixelBox> OptionalBox(const json& parent, const char* key, const std::string& field) const {
        // This test must come first, because operator[] on a const object needs the key to exist.
        if (!parent.contains(key)) return std::nullopt;
        return Box(parent[key], field + "." + key);
    }

    // Only lower is required. Other members left out keep their empty defaults: no upper means no
    // wound band, and a missing box stays an empty optional.
    WoundRule Rule(const json& j, const std::string& field) const {
        WoundRule r;
        r.lower = Number(Member(j, "lower", field), field + ".lower");
        if (j.contains("upper")) {
            r.upper = Number(j["upper"], field + ".upper");
            // The thresholds must leave a band between them: with lower 30, an upper of 30 fails
            // and 31 passes.
            if (*r.upper <= r.lower) Fail(field + ".upper", "must be above lower");
        }
        r.always = OptionalBox(j, "always", field);
        r.wound = OptionalBox(j, "wound", field);
        r.hole = OptionalBox(j, "hole", field);
        if (j.contains("clear")) {
            const json& c = j["clear"];
            if (!c.is_array()) Fail(field + ".clear", "expected a list of columns");
            for (size_t i = 0; i < c.size(); ++i) r.clearColumns.push_back(Int(c[i], field + ".clear[" + std::to_string(i) + "]"));
        }
        if (j.contains("woundSkip")) {
            const json& s = j["woundSkip"];
            if (!s.is_array()) Fail(field + ".woundSkip", "expected a list of [x, y] pixels");
            for (size_t i = 0; i < s.size(); ++i) {
                std::string f = field + ".woundSkip[" + std::to_string(i) + "]";
                if (!s[i].is_array() || s[i].size() != 2) Fail(f, "expected [x, y]");
                r.woundSkip.emplace_back(Int(s[i][0], f), Int(s[i][1], f));
            }
        }
        return r;
    }

    PixelPattern Pattern(const json& j, const std::string& field) const {
        PixelPattern p;
        p.left = Int(Member(j, "left", field), field + ".left");
        p.top = Int(Member(j, "top", field), field + ".top");
        const json& rows = Member(j, "rows", field);
        if (!rows.is_array()) Fail(field + ".rows", "expected a list of texts");
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string f = field + ".rows[" + std::to_string(i) + "]";
            if (!rows[i].is_string()) Fail(f, "expected a text");
            std::string row = rows[i].get<std::string>();
            // Must match the cells WoundBrush::Pattern knows: that switch ignores others, so a
            // typo let through here would leave a silent gap in the picture.
            if (row.find_first_not_of(" 123o") != std::string::npos) Fail(f, "only ' ', '1', '2', '3' and 'o' may appear");
            p.rows.push_back(std::move(row));
        }
        return p;
    }
};

// A function-local static is built at first use, so it is ready even for a caller running during
// static initialisation. Empty means no table has been set or loaded yet.
std::optional<WoundTable>& Slot() {
    static std::optional<WoundTable> table;
    return table;
}

}  // namespace

WoundTable WoundTable::Load(const std::string& path) {
    return ReadDataFile(path, [&](const json& doc) {
        Reader r{path};
        WoundTable t;
        const json& skins = r.Member(doc, "skins", "");
        for (int s = 0; s < kSkinCount; ++s) {
            const json& skin = r.Member(skins, kSkinNames[s], "skins");
            for (int p = 0; p < kWoundPartCount; ++p) {
                std::string field = std::string("skins.") + kSkinNames[s] + "." + kPartNames[p];
                t.rules_[s][p] = r.Rule(r.Member(skin, kPartNames[p], field), field);
            }
        }
        const json& bands = r.Member(doc, "legBands", "");
        for (int b = 0; b < 3; ++b) {
            std::string field = std::string("legBands.") + kLegBandNames[b];
            const json& band = r.Member(bands, kLegBandNames[b], "legBands");
            t.legBands_[b] = {r.Box(r.Member(band, "wound", field), field + ".wound"),
                              r.Box(r.Member(band, "holes", field), field + ".holes")};
        }
        const json& patterns = r.Member(doc, "torsoPatterns", "");
        for (int p = 0; p < 6; ++p) {
            std::string field = std::string("torsoPatterns.") + kPatternNames[p];
            t.patterns_[p] = r.Pattern(r.Member(patterns, kPatternNames[p], "torsoPatterns"), field);
        }
        // Health drained per second while bleeding out: never negative.
        const json& drains = r.Member(doc, "bleedDrain", "");
        for (int s = 0; s < kSkinCount; ++s) {
            std::string field = std::string("bleedDrain.") + kSkinNames[s];
            t.bleedDrain_[s] = r.Number(r.Member(drains, kSkinNames[s], "bleedDrain"), field);
        }
        return t;
    });
}

const WoundTable& WoundTable::Current() {
    if (!Slot()) {
        // An unset or empty variable falls back to the RB_DATA_DIR macro.
        const char* env = std::getenv("RB_DATA_DIR");
        std::string dir = env && *env ? env : RB_DATA_DIR;
        // A failing Load throws before the assignment, so the slot stays empty and the next call
        // tries again.
        Slot() = Load(dir + "/bodyparts/wounds.json");
    }
    return *Slot();
}

// Called before the first Current, it spares reading the default file. Called later, it replaces
// the table in place, so references taken from Current then show the new one.
void WoundTable::SetCurrent(WoundTable table) { Slot() = std::move(table); }

}  // namespace game
