#pragma once
// Reading the designer's data files: a failure names the file and the field at fault.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "<path>: <field>: <what>" (the field part left out when empty).
[[noreturn]] void FailData(const std::string& path, const std::string& field, const std::string& what);
// The parsed file; throws DataError when it cannot be read or is not JSON.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace game
