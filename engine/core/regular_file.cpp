/*
 * Opens a file, checks type and size on the open descriptor, then reads it in chunks up to the
 * caller's bound. Each return after a successful open closes the descriptor first. Describe turns
 * the result into words for a message.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FileRead ReadRegularFile(const std::string& path, std::string& text, size_t maxBytes) {
    // Non-blocking, so a FIFO opens at once (and is then turned away) instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOTDIR means a parent in the path is not a folder, so no file can exist there.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    struct stat st {};
    // Asking the descriptor rather than the path describes the very file read below, even if the
    // path is replaced meanwhile.
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return statted ? FileRead::NotRegular : FileRead::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return FileRead::TooLarge;
    }
    // Earlier returns leave the caller's text untouched.
    text.clear();
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it delivered data, so it is simply repeated.
            if (errno == EINTR) continue;
            ::close(fd);
            // text may hold a partial read here; use it only on Ok.
            return FileRead::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
        // A file still growing while it is read is held to the same bound.
        if (text.size() > maxBytes) {
            ::close(fd);
            text.clear();
            return FileRead::TooLarge;
        }
    }
    ::close(fd);
    return FileRead::Ok;
}

std::string Describe(FileRead result, size_t maxBytes) {
    switch (result) {
        case FileRead::Ok: return "";
        case FileRead::Missing: return "is missing";
        case FileRead::NotRegular: return "is not a regular file";
        case FileRead::TooLarge: return "is larger than " + std::to_string(maxBytes) + " bytes";
        case FileRead::Failed: return "cannot be read";
    }
    return "cannot be read";
}

}  // namespace engine
