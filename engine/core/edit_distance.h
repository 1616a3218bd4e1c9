#pragma once
// How far two names lie apart, for the "did you mean" of an error message.
#include <cstddef>
#include <string_view>

namespace engine {

// The fewest single-character insertions, deletions and substitutions that turn `a` into `b`,
// ignoring ASCII case: a name typed in the wrong case is one the reader meant.
size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace engine
