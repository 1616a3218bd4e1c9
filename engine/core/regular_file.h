#pragma once
// Reading a whole file that must be a plain file. A FIFO, a device or a folder in its place is
// refused at once instead of read: opening a FIFO waits for a writer forever, a device never
// ends, a folder has no text. A file larger than the reader's bound is refused unread too.
#include <cstddef>
#include <limits>
#include <string>

namespace engine {

enum class FileRead { Ok, Missing, NotRegular, TooLarge, Failed };

inline constexpr size_t kAnyFileSize = std::numeric_limits<size_t>::max();

// The whole text of the file at `path` into `text` when Ok; TooLarge past `maxBytes`.
FileRead ReadRegularFile(const std::string& path, std::string& text, size_t maxBytes = kAnyFileSize);
// "is missing", "is not a regular file", "is larger than 1048576 bytes", "cannot be read"
// (empty for Ok); `maxBytes` is the bound the read was held to.
std::string Describe(FileRead result, size_t maxBytes = kAnyFileSize);

}  // namespace engine
