#pragma once
// Reads a whole JSON data file; throws std::runtime_error starting with the path when the file
// cannot be opened or is not valid JSON (`what` names the kind of file in the message).
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ReadJsonFile(const std::string& path, const std::string& what = "data file");

}  // namespace engine
