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
        FailData(path, "", e.what());
    }
}

const nlohmann::json& MemberOrNull(const nlohmann::json& object, const std::string& key) {
    static const nlohmann::json kNull;
    if (!object.is_object()) return kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

}  // namespace game
