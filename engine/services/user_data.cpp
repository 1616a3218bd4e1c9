#include "engine/services/user_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace engine::services {

namespace fs = std::filesystem;

std::string UserDataFolder(const std::string& appId) {
    fs::path prefs = Preferences::DefaultPath(appId);
    fs::path folder = prefs.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        LogError("could not write ", path);
        fs::remove(temp, ec);
    }
    return ok;
}

std::string MoveAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt";
    for (int i = 1; fs::exists(aside, ec); ++i) aside = path + ".corrupt" + std::to_string(i);
    fs::rename(path, aside, ec);
    return aside;
}

}  // namespace engine::services
