#pragma once
// Writing a stored file so that nothing ever finds it torn, and setting an unreadable one aside.
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

// A stored file (preferences, planned notifications) larger than this is not read back: it is
// set aside as not the store's own. So no store writes one larger.
inline constexpr size_t kMaxStoredFileBytes = 1 << 20;

// Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`;
// false (and an error in the log) when that fails. The temporary name is fresh for every write,
// so game processes sharing the folder never write into each other's file, and whatever is left
// at an earlier one (a folder, a FIFO, a killed write's remains) never blocks a save. Creates
// the folder when missing. A text longer than `maxBytes` is not written (a warning says so):
// the file keeps what it held, which its reader still takes.
bool WriteFileSafely(const std::string& path, const std::string& text, size_t maxBytes = kMaxStoredFileBytes);

// Moves the file (or whatever stands) at `path` to "<path>.corrupt", or "<path>.corrupt1" ...
// when that is taken, and returns the name it now has. Nothing is deleted.
std::string SetAside(const std::string& path);

// Removes the temporary files that saves of `path` killed before their rename left behind:
// regular files named exactly as WriteFileSafely names its temporaries ("<name>.tmp.XXXXXX"),
// owned by this user and unchanged for longer than `minAge`, so no running save still writes
// one. Anything else (another name, a link, a folder, a FIFO) stays; a link is never followed.
// Returns how many it removed.
int RemoveLeftoverTemporaries(const std::string& path, std::chrono::seconds minAge = std::chrono::minutes(1));

}  // namespace engine
