#pragma once
// Parsing JSON text the game reads (data, templates, scripts, stored files) and quoting JSON
// values in messages. Every document is held to one nesting limit while it is read: a list
// nested a hundred thousand deep parses, but every step that walks it afterwards (writing it
// back, expanding templates, an error message quoting it) recurses once per level and runs out
// of stack. The limit is far above the deepest file the game ships.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Lists and objects inside each other, at most.
inline constexpr int kJsonNestingLimit = 64;

// The text is no JSON, or nests too deep; `what` says so without the file, and names the path
// where the limit was passed: "tap[0][0][0]...: lists and objects nested more than 64 deep".
struct JsonTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The document of `text`; throws JsonTextError.
nlohmann::json ParseJsonText(std::string_view text);

// A value as JSON text, cut to about `most` characters ("[1, 2, 3, ..."): what an error message
// quotes of a bad value, however large the value is.
std::string JsonExcerpt(const nlohmann::json& value, size_t most = 60);

}  // namespace engine
