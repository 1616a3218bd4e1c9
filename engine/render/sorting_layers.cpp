/*
 * Keeps one process-wide list of layer names and turns a name into its position there, which
 * serves as the sort key. Set adds "Default" when it is missing, so the fallback in IndexOf finds
 * it.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine::SortingLayers {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names = {"Background", "Default", "Foreground", "Effects"};
    return names;
}
}  // namespace

void Set(std::vector<std::string> names) {
    // A list of "A", "B" becomes "Default", "A", "B", so unknown names then get index 0, beneath
    // the rest.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
}

const std::vector<std::string>& names() { return List(); }

int IndexOf(const std::string& name) {
    const auto& l = List();
    if (auto it = std::find(l.begin(), l.end(), name); it != l.end()) return static_cast<int>(it - l.begin());
    static std::set<std::string> reported;
    if (reported.insert(name).second) LogWarning("unknown sorting layer \"", name, "\": drawn with Default");
    return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}

}  // namespace engine::SortingLayers
