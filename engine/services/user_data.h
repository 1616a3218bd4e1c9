#pragma once
// The user's data folder (where the preferences file lives) and safe file writes there.
#include <string>

namespace engine::services {

// The folder of Preferences::DefaultPath(appId), so every stored file of a run sits together.
std::string UserDataFolder(const std::string& appId);

// Writes to a temporary file, flushes it and renames it over `path`; false (and an error in the
// log) when that fails. Creates the folder when missing.
bool WriteFileAtomically(const std::string& path, const std::string& text);

// Moves an unreadable file to a name not yet taken beside it and returns that name.
std::string MoveAside(const std::string& path);

}  // namespace engine::services
