#include "game/core/data_file.h"

#include <fstream>
#include <sstream>

namespace game {

void FailData(const std::string& path, const std::string& field, const std::string& what) {
    throw DataError(path + ": " + (field.empty() ? "" : field + ": ") + what);
}

nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) FailData(path, "", "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        FailData(path, "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace game
