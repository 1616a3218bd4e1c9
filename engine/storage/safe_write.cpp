#include "engine/storage/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileSafely(const std::string& path, const std::string& text) {
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // mkostemp makes a new file under a name no one holds (O_EXCL), so nothing at any other
    // name matters and two writers never share one.
    std::string temp = path + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("cannot save ", path, ": no temporary file beside it (", std::strerror(errno), ")");
        return false;
    }
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        LogError("cannot save ", path, ": ", std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string SetAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt";
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)); ++i) aside = path + ".corrupt" + std::to_string(i);
    fs::rename(path, aside, ec);
    return aside;
}

}  // namespace engine
