#pragma once
// Writing a stored file so that nothing ever finds it torn, and setting an unreadable one aside.
#include <string>

namespace engine {

// Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`;
// false (and an error in the log) when that fails. The temporary name is fresh for every write,
// so game processes sharing the folder never write into each other's file, and whatever is left
// at an earlier one (a folder, a FIFO, a killed write's remains) never blocks a save. Creates
// the folder when missing.
bool WriteFileSafely(const std::string& path, const std::string& text);

// Moves the file (or whatever stands) at `path` to "<path>.corrupt", or "<path>.corrupt1" ...
// when that is taken, and returns the name it now has. Nothing is deleted.
std::string SetAside(const std::string& path);

}  // namespace engine
