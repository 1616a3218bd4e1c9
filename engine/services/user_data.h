#pragma once
// The user's data folder, where the preferences file lives; files stored there are written
// through engine/storage/safe_write.h.
#include <string>

namespace engine::services {

// The folder of Preferences::DefaultPath(appId), so every stored file of a run sits together.
std::string UserDataFolder(const std::string& appId);

}  // namespace engine::services
