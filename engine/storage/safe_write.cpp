/*
 * Replaces stored files whole: the text goes to a temporary file in the same folder, and a rename
 * swaps it in, so a reader finds either the old content or the new. A save killed before its
 * rename leaves that temporary behind, and RemoveLeftoverTemporaries finds it by name. Nothing
 * here takes a lock; a caller that reads, merges and writes must hold StoreLock around those
 * steps.
 */
#include "engine/storage/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// mkostemp replaces these six letters with six of [A-Za-z0-9].
constexpr char kTemporarySuffix[] = ".tmp.XXXXXX";
// Must match the count of X in kTemporarySuffix, or leftovers are no longer recognised.
constexpr size_t kRandomLetters = 6;

// For "preferences.json" the stem has 21 characters, so a match has exactly 27:
// "preferences.json.tmp.a1B2c3" passes, "preferences.json.tmp.old" fails on length.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::string stem = base + ".tmp.";
    if (name.size() != stem.size() + kRandomLetters || name.compare(0, stem.size(), stem) != 0) return false;
    for (size_t i = stem.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// write() may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset 4
// with 6 left. An interrupted call is simply repeated.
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

bool WriteFileSafely(const std::string& path, const std::string& text, size_t maxBytes) {
    if (text.size() > maxBytes) {
        LogWarning("not saving ", path, ": ", text.size(), " bytes, more than the ", maxBytes,
                   " it is read back to; the last saved file stays");
        return false;
    }
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // mkostemp makes a new file under a name no one holds (O_EXCL), so nothing at any other
    // name matters and two writers never share one.
    std::string temp = path + kTemporarySuffix;
    // mkostemp writes the chosen name back into temp, which the rename and the unlink below need.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("cannot save ", path, ": no temporary file beside it (", std::strerror(errno), ")");
        return false;
    }
    ::fchmod(fd, 0644);
    // Flushed before the rename; otherwise a power loss could leave the new name on data that
    // never reached the disk.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed write, and its own error counts as
    // well.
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
    // symlink_status sees a dangling link as taken too, since a rename would replace it. With
    // .corrupt and .corrupt1 present, the result is .corrupt2.
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)); ++i) aside = path + ".corrupt" + std::to_string(i);
    fs::rename(path, aside, ec);
    return aside;
}

int RemoveLeftoverTemporaries(const std::string& path, std::chrono::seconds minAge) {
    const fs::path target(path);
    const std::string base = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // At time 1000 with a minAge of 60 the limit is 940: a file last changed at 939 goes, one
    // changed at 940 stays.
    const std::time_t before = std::time(nullptr) - static_cast<std::time_t>(minAge.count());
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryOf(name, base)) continue;
        // lstat: a link is judged as itself, never by what it points to.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_mtime >= before)
            continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0) LogInfo("removed ", removed, " temporary files that interrupted saves of ", path, " left behind");
    return removed;
}

}  // namespace engine
