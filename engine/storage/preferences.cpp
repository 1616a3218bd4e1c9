/*
 * Holds typed values as one JSON object in memory and writes them through to a file at every
 * change. Loading reads the file under the store lock; the getters then answer from memory alone.
 * Setters and DeleteKey go through Changed, which notes the key in unsaved_ and calls Save. Save
 * reads the file again under the lock, lays the noted keys over it and adopts the result as
 * values_. ReadOwnFile serves both load and save, so a foreign file is caught at either point.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/number_range.h"
#include "engine/core/regular_file.h"
#include "engine/storage/safe_write.h"
#include "engine/storage/store_lock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Not owned: whoever calls SetCurrent keeps the store alive while it is current.
Preferences* g_current = nullptr;

// What the store writes: numbers, texts and flags under their keys, nothing nested.
bool IsStoredValue(const nlohmann::json& v) { return v.is_number() || v.is_string() || v.is_boolean(); }

const char* Shape(const nlohmann::json& v) {
    return v.is_object() ? "an object" : v.is_array() ? "a list" : v.is_null() ? "null" : "a value";
}
}  // namespace

// Copies the bytes without parsing them; the store that later opens `to` judges the content. Call
// it before that store is constructed: a store reads its file only at load and at saves, and once
// it has saved, `to` exists and nothing is carried over.
bool Preferences::CarryOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (from == to || fs::exists(to, ec) || !fs::is_regular_file(from, ec)) return false;
    std::string text;
    if (const FileRead r = ReadRegularFile(from, text, kMaxFileBytes); r != FileRead::Ok) {
        LogError("preferences: cannot carry ", from, " over: it ", Describe(r, kMaxFileBytes));
        return false;
    }
    if (!WriteFileSafely(to, text)) return false;
    LogInfo("preferences: carried ", from, " over to ", to, " (the old file stays)");
    return true;
}

Preferences::Preferences(std::string path) : path_(std::move(path)) { Load(); }

std::string Preferences::DefaultPath(const std::string& appId) {
    // A variable set to an empty text counts as unset, here and below. With only HOME=/home/player
    // set, the appId "game" gives /home/player/.local/share/game/preferences.json.
    if (const char* p = std::getenv("RB_PREFS_FILE"); p && *p) return p;
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
    else base = ".";
    return base + "/" + appId + "/preferences.json";
}

void Preferences::Load() {
    // Another process may be saving, or setting the file aside, right now.
    const StoreLock lock(path_);
    RemoveLeftoverTemporaries(path_);
    // values_ is an object from here on, since ReadOwnFile returns nothing else; the lookups by
    // key rely on that.
    values_ = ReadOwnFile("starting with defaults").value_or(nlohmann::json::object());
}

// Call it with the store lock held: it may rename the file, and a save merges into what it
// returns.
std::optional<nlohmann::json> Preferences::ReadOwnFile(const char* instead) {
    std::string text;
    const FileRead read = ReadRegularFile(path_, text, kMaxFileBytes);
    // A missing file is the normal first start, so it is neither reported nor set aside.
    if (read == FileRead::Missing) return std::nullopt;
    std::string fault = Describe(read, kMaxFileBytes);
    if (read == FileRead::Ok) {
        nlohmann::json j;
        try {
            j = ParseJsonText(text);
            // An empty fault means the file is acceptable so far. The loop below runs only while
            // it stays empty, so the first unfit value is the one reported.
            fault = j.is_object() ? "" : "is not a JSON object";
        } catch (const JsonTextError& e) {
            fault = std::string("cannot be read: ") + e.what();
        }
        // A value of another shape was never written by the store: the file is not its own.
        for (auto it = j.begin(); fault.empty() && j.is_object() && it != j.end(); ++it)
            if (!IsStoredValue(it.value()))
                fault = "holds " + std::string(Shape(it.value())) + " under " + JsonExcerpt(nlohmann::json(it.key()), 40) +
                        ", which the store never writes";
        if (fault.empty()) return j;
    }
    // Kept for inspection under a name not yet taken.
    const std::string aside = SetAside(path_);
    keptAside_ = aside;
    LogError("preferences file ", path_, " ", fault, "; kept as ", aside, ", ", instead);
    return std::nullopt;
}

// The JSON kind must match before the range is looked at. A 5 stored by SetInt is an integer, so
// GetDouble finds no float there and returns its fallback without a warning. A 3000000000 in the
// file is an integer but beyond a 32-bit int, so GetInt warns and returns its fallback.
template <class T>
std::optional<T> Preferences::Stored(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const bool kind = std::is_integral_v<T> ? it->is_number_integer() : it->is_number_float();
    if (!kind) return std::nullopt;
    try {
        return ReadNumber<T>(*it, range::Between(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    } catch (const FieldError& e) {
        // insert() reports true only for a key not yet in the set, so a getter called every frame
        // logs one line. The set is mutable because the getters are const.
        if (reportedUnfit_.insert(key).second)
            LogWarning("preferences: \"", key, "\" is unreadable (", e.what(), "); using the default");
        return std::nullopt;
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Stored<int>(key).value_or(fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Stored<float>(key).value_or(fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return (it != values_.end() && it->is_string()) ? it->get<std::string>() : fallback;
}
bool Preferences::GetBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return (it != values_.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}
double Preferences::GetDouble(const std::string& key, double fallback) const {
    return Stored<double>(key).value_or(fallback);
}
// The key is noted before saving because Save carries only noted keys over to the file's copy. If
// the save fails the key stays noted, and a later change to any other key writes it too.
void Preferences::Changed(const std::string& key) {
    unsaved_.insert(key);
    Save();
}
void Preferences::SetBool(const std::string& key, bool value) {
    values_[key] = value;
    Changed(key);
}
// JSON has no infinity or NaN: written out it would read back as null, which no stored value
// is, and the next start would set the whole file aside. The key keeps what it held.
void Preferences::SetDouble(const std::string& key, double value) {
    if (!std::isfinite(value)) {
        LogWarning("preferences: \"", key, "\" not stored: ", value, " is no finite number");
        return;
    }
    values_[key] = value;
    Changed(key);
}
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Changed(key);
}
// A float widens to double exactly, and this way it meets the same refusal of infinity and NaN.
void Preferences::SetFloat(const std::string& key, float value) { SetDouble(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed(key);
}
bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }
// The erased key is still noted as changed: Save finds it in unsaved_ but not in values_ and
// removes it from the file. Without the note, the merge would bring it back.
void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Changed(key);
}
void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    unsaved_.clear();
    // Makes Save skip the merge, which would otherwise restore the file's keys. It stays set until
    // a save succeeds, and values set in between are written with the whole copy.
    clearedAll_ = true;
    Save();
}

bool Preferences::Save() {
    std::error_code ec;
    // The folder comes first: the lock file lies beside the store, and StoreLock creates no
    // folders.
    if (const fs::path folder = fs::path(path_).parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    const StoreLock lock(path_);
    // The exchange runs only when the lock is not held, so the flag is set by the very save that
    // warns.
    if (!lock.held() && !std::exchange(reportedUnlocked_, true))
        LogWarning("preferences: ", lock.failure(), "; saving without the lock");
    // What other processes saved stays, but for the keys this store changed. A file that is gone
    // or not the store's own gives nothing to keep: this store's whole copy is written.
    nlohmann::json merged = values_;
    if (!clearedAll_) {
        if (std::optional<nlohmann::json> stands = ReadOwnFile("saving this store's values in its place")) {
            merged = std::move(*stands);
            // Say the file held a=1 and b=2 at load, this store sets a=3, and another process has
            // since saved b=5. Only a is noted here, so the result is a=3, b=5, not the stale b=2.
            for (const std::string& key : unsaved_) {
                if (auto it = values_.find(key); it != values_.end()) merged[key] = *it;
                else merged.erase(key);
            }
        }
    }
    // Indented for a reader while that fits within what the store reads back.
    std::string text = merged.dump(2);
    if (text.size() > kMaxFileBytes) text = merged.dump();
    if (!WriteFileSafely(path_, text, kMaxFileBytes)) return false;
    // Adopted only after the write succeeded; on failure values_, unsaved_ and clearedAll_ stay as
    // they were for the next attempt.
    values_ = std::move(merged);
    unsaved_.clear();
    clearedAll_ = false;
    return true;
}

Preferences& Preferences::Current() {
    if (!g_current) throw std::logic_error("no preferences store is set");
    return *g_current;
}
void Preferences::SetCurrent(Preferences* prefs) { g_current = prefs; }

}  // namespace engine
