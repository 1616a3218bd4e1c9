/*
 * Reads JSON data files and turns reading and parsing failures into a DataError whose text names
 * the file and, when given, the field.
 */
#include "game/core/data_file.h"

#include "engine/core/json_text.h"
#include "engine/core/regular_file.h"

namespace game {

void FailData(const std::string& path, const std::string& field, const std::string& what) {
    throw DataError(path + ": " + (field.empty() ? "" : field + ": ") + what);
}

nlohmann::json ReadJsonFile(const std::string& path) {
    std::string text;
    if (engine::FileRead r = engine::ReadRegularFile(path, text); r != engine::FileRead::Ok)
        FailData(path, "", "this required data file " + engine::Describe(r));
    try {
        return engine::ParseJsonText(text);
    } catch (const engine::JsonTextError& e) {
        // FailData never returns, so the function cannot run off its end without a document.
        FailData(path, "", e.what());
    }
}

void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& path,
               const std::string& where) {
    // A value that is no object passes, leaving its type to the code that reads it.
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        bool found = key == "comment";
        for (std::string_view k : known) found = found || key == k;
        if (found) continue;
        std::string names;
        for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
        FailData(path, where, "unknown key " + engine::JsonExcerpt(nlohmann::json(key), 40) + " (expected " + names + ")");
    }
}

const nlohmann::json& MemberOrNull(const nlohmann::json& object, const std::string& key) {
    // Static, so the returned reference outlives the call. A member explicitly set to null looks
    // the same to the caller as a missing one.
    static const nlohmann::json kNull;
    if (!object.is_object()) return kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

}  // namespace game
