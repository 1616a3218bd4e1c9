#include "engine/core/json_file.h"

#include <fstream>
#include <stdexcept>

namespace engine {

nlohmann::json ReadJsonFile(const std::string& path, const std::string& what) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the " + what);
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
}

}  // namespace engine
