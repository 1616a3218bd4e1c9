#pragma once
// Typed key-value store backed by a JSON file. Every write is saved at once; a save goes to a
// temporary file that is flushed and renamed over the old one (engine/storage/safe_write.h), so
// a crash never leaves a torn file. A file that cannot be read, is no regular file (a FIFO, a
// device, a folder), is larger than kMaxFileBytes or holds anything the store never writes (a
// list or an object under a key, a nesting too deep to read) is moved aside (never deleted),
// reported once, and the store starts empty. A stored value that does not fit the type asked
// for (a whole number beyond an int) reads as the fallback, reported once, never wrapped.
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Preferences {
public:
    explicit Preferences(std::string path);

    // Far beyond any store the game writes (a few dozen keys): a larger file is not its own, and
    // would be rewritten whole at every change.
    static constexpr size_t kMaxFileBytes = 1 << 20;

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
    // Writes the file now; false (and an error in the log) when it could not be written.
    bool Save();

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved at load, if one was.
    const std::optional<std::string>& keptAside() const { return keptAside_; }

    // The store the game uses; set by the application at start.
    static Preferences& Current();
    static void SetCurrent(Preferences* prefs);

private:
    void Load();
    // The stored number under `key` when it fits T; otherwise nothing (an unfit one reported).
    template <class T>
    std::optional<T> Stored(const std::string& key) const;
    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string> reportedUnfit_;
    std::string path_;
    std::optional<std::string> keptAside_;
};

}  // namespace engine
