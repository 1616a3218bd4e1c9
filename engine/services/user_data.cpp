/*
 * Derives the folder from the preferences path, so an RB_PREFS_FILE override moves this folder
 * too.
 */
#include "engine/services/user_data.h"

#include <filesystem>

#include "engine/storage/preferences.h"

namespace engine::services {

std::string UserDataFolder(const std::string& appId) {
    std::filesystem::path prefs = Preferences::DefaultPath(appId);
    std::filesystem::path folder = prefs.parent_path();
    // A bare file name such as "prefs.json" has no parent and gives ".".
    return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace engine::services
