#pragma once
// Reading the designer's data files: a failure names the file and the field at fault.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/number_range.h"

namespace game {

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "<path>: <field>: <what>" (the field part left out when empty).
[[noreturn]] void FailData(const std::string& path, const std::string& field, const std::string& what);
// The parsed file; throws DataError when it cannot be read or is not JSON.
nlohmann::json ReadJsonFile(const std::string& path);

// Reads a data file and hands the document to `read(const nlohmann::json&)`; a JSON type error
// met inside (a text where a number belongs...) is a DataError naming the file and the value's
// path, so a loader checks what it means and leaves the types to this.
template <class Read>
decltype(auto) ReadDataFile(const std::string& path, Read&& read) {
    const nlohmann::json doc = ReadJsonFile(path);
    return engine::WithJsonPaths<DataError>(path, [&]() -> decltype(auto) { return read(doc); });
}

// The member of an object, or null when the object has no such member (or is no object): a
// reference into the document, so an error below it still names its whole path.
const nlohmann::json& MemberOrNull(const nlohmann::json& object, const std::string& key);

// Fails naming the first key of `object` (an object at `where`) that is none of `known`: a
// misspelt key would otherwise be passed over without a word. "comment" is always allowed.
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& path,
               const std::string& where);

// A number of a data file within its range; throws DataError naming the file and the field.
template <class T>
T ReadDataNumber(const nlohmann::json& j, const engine::NumberRange& r, const std::string& path,
                 const std::string& field) {
    try {
        return engine::ReadNumber<T>(j, r);
    } catch (const engine::FieldError& e) {
        FailData(path, field, e.what());
    }
}

}  // namespace game
