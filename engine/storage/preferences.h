#pragma once
// Typed key-value store backed by a JSON file. Every write is saved at once; a save goes to a
// temporary file that is flushed and renamed over the old one (engine/storage/safe_write.h), so
// a crash never leaves a torn file. A file that cannot be read, is no regular file (a FIFO, a
// device, a folder), is larger than kMaxFileBytes or holds anything the store never writes (a
// list or an object under a key, a nesting too deep to read) is moved aside (never deleted),
// reported once, and the store starts empty. A stored value that does not fit the type asked
// for (a whole number beyond an int) reads as the fallback, reported once, never wrapped.
//
// Game processes may share one store: a save takes the store's lock (engine/storage/store_lock.h),
// reads the file as it stands and writes it back with only the keys this store set or deleted
// since its last save changed, so neither process undoes the other's; the store then holds the
// merged values. At load, temporary files that killed saves left are removed.
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/safe_write.h"

namespace engine {

class Preferences {
public:
    explicit Preferences(std::string path);

    // Far beyond any store the game writes (a few dozen keys): a larger file is not its own, and
    // would be rewritten whole at every change. No save writes a larger one: past the bound
    // indented, it is written without the indent, and past it even so, not at all (a warning
    // says so, and the last saved file stays).
    static constexpr size_t kMaxFileBytes = kMaxStoredFileBytes;

    // RB_PREFS_FILE when set, else $XDG_DATA_HOME (or ~/.local/share)/<appId>/preferences.json.
    static std::string DefaultPath(const std::string& appId);
    // Copies the file at `from` to `to` when `to` does not exist yet (an application that changed
    // its identifier finds its player's store under the new folder, once); `from` is left as it
    // is. True when it copied.
    static bool CarryOver(const std::string& from, const std::string& to);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    double GetDouble(const std::string& key, double fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    void SetDouble(const std::string& key, double value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file now, merged with what other processes saved; false (and the reason in the
    // log) when it could not be written: the changes stay to be saved by the next save.
    bool Save();

    const std::string& path() const { return path_; }
    // Where an unreadable file was last moved (at load, or found at a save), if one was.
    const std::optional<std::string>& keptAside() const { return keptAside_; }

    // The store the game uses; set by the application at start.
    static Preferences& Current();
    static void SetCurrent(Preferences* prefs);

private:
    void Load();
    // The file's values when the store could have written it; nothing when it is missing, or
    // when it could not (then set aside and reported, saying what the store does `instead`).
    std::optional<nlohmann::json> ReadOwnFile(const char* instead);
    // Notes `key` as this store's change, then saves.
    void Changed(const std::string& key);
    // The stored number under `key` when it fits T; otherwise nothing (an unfit one reported).
    template <class T>
    std::optional<T> Stored(const std::string& key) const;
    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string> reportedUnfit_;
    // Keys set or deleted since the last save that reached the file; after DeleteAll the file's
    // other keys go too.
    std::set<std::string> unsaved_;
    bool clearedAll_ = false;
    bool reportedUnlocked_ = false;
    std::string path_;
    std::optional<std::string> keptAside_;
};

}  // namespace engine
