#pragma once
// Reading JSON data files. Every error names the file; a JSON type error met while reading the
// document (a text where a number belongs, a list where an object does) names the path of the
// value too, written as the data files' fields are: "kinds.Sword.reach", "events[3].hold".
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/regular_file.h"

namespace engine {

// The parsed file; throws std::runtime_error starting with the path when the file cannot be
// opened, is larger than `maxBytes`, is not valid JSON or nests too deep (json_text.h); `what`
// names the kind of file in the message.
nlohmann::json ReadJsonFile(const std::string& path, const std::string& what = "data file",
                            size_t maxBytes = kAnyFileSize);

// "<path of the value>: <what went wrong>", or just the latter for an error at the top.
std::string DescribeJsonError(const nlohmann::json::exception& e);

// Runs `read`; a JSON library error inside it becomes an `Error` "<file>: <value path>: <what>".
// The one place a reader's type errors are caught: readers check what they can and leave the
// rest to this.
template <class Error = std::runtime_error, class Read>
decltype(auto) WithJsonPaths(const std::string& file, Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const nlohmann::json::exception& e) {
        throw Error(file + ": " + DescribeJsonError(e));
    }
}

// Reads a file and hands the document to `read(const nlohmann::json&)` under WithJsonPaths.
template <class Read>
decltype(auto) ReadJsonFile(const std::string& path, const std::string& what, Read&& read) {
    const nlohmann::json doc = ReadJsonFile(path, what);
    return WithJsonPaths(path, [&]() -> decltype(auto) { return read(doc); });
}

}  // namespace engine
