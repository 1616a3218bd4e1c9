#pragma once
// Reading a whole file that must be a plain file. A FIFO, a device or a folder in its place is
// refused at once instead of read: opening a FIFO waits for a writer forever, a device never
// ends, a folder has no text.
#include <string>

namespace engine {

enum class FileRead { Ok, Missing, NotRegular, Failed };

// The whole text of the file at `path` into `text` when Ok.
FileRead ReadRegularFile(const std::string& path, std::string& text);
// "is missing", "is not a regular file", "cannot be read" (empty for Ok).
const char* Describe(FileRead result);

}  // namespace engine
