#pragma once
// Named sorting layers, drawn in list order (later layers on top). The game may set its own list;
// an unknown name sorts with "Default" (and is reported once).
#include <string>
#include <vector>

namespace engine {

namespace SortingLayers {
void Set(std::vector<std::string> names);  // must include "Default"; it is added when missing
const std::vector<std::string>& names();
int IndexOf(const std::string& name);
}  // namespace SortingLayers

}  // namespace engine
