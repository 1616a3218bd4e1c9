#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/number_range.h"
#include "engine/core/regular_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
Preferences* g_current = nullptr;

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

// Written to a temporary file, flushed and renamed over `path`, so a crash never leaves it torn.
bool WriteSafely(const std::string& path, const std::string& data) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp";
    // A fresh file of our own: whatever lay at the temporary name (a FIFO would block the open)
    // is gone first.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("preferences: cannot write ", tmp, ": ", std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        LogError("preferences: saving ", path, " failed: ", std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
}  // namespace

bool Preferences::CarryOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (from == to || fs::exists(to, ec) || !fs::is_regular_file(from, ec)) return false;
    std::string text;
    if (ReadRegularFile(from, text) != FileRead::Ok) {
        LogError("preferences: cannot read ", from, " to carry it over");
        return false;
    }
    if (!WriteSafely(to, text)) return false;
    LogInfo("preferences: carried ", from, " over to ", to, " (the old file stays)");
    return true;
}

Preferences::Preferences(std::string path) : path_(std::move(path)) { Load(); }

std::string Preferences::DefaultPath(const std::string& appId) {
    if (const char* p = std::getenv("RB_PREFS_FILE"); p && *p) return p;
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
    else base = ".";
    return base + "/" + appId + "/preferences.json";
}

void Preferences::Load() {
    std::string text;
    const FileRead read = ReadRegularFile(path_, text);
    if (read == FileRead::Missing) return;
    std::string fault = Describe(read);
    if (read == FileRead::Ok) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_object()) {
            values_ = std::move(j);
            return;
        }
        fault = "is not a JSON object";
    }
    // Keep the unreadable file for inspection under a name not yet taken.
    std::error_code ec;
    std::string aside = path_ + ".corrupt";
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)); ++i) aside = path_ + ".corrupt" + std::to_string(i);
    fs::rename(path_, aside, ec);
    keptAside_ = aside;
    LogError("preferences file ", path_, " ", fault, "; kept as ", aside, ", starting with defaults");
    values_ = nlohmann::json::object();
}

template <class T>
std::optional<T> Preferences::Stored(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const bool kind = std::is_integral_v<T> ? it->is_number_integer() : it->is_number_float();
    if (!kind) return std::nullopt;
    try {
        return ReadNumber<T>(*it, range::Between(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    } catch (const FieldError& e) {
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
void Preferences::SetBool(const std::string& key, bool value) {
    values_[key] = value;
    Save();
}
void Preferences::SetDouble(const std::string& key, double value) {
    values_[key] = value;
    Save();
}
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}
void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = static_cast<double>(value);
    Save();
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}
bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }
void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}
void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    Save();
}

bool Preferences::Save() { return WriteSafely(path_, values_.dump(2)); }

Preferences& Preferences::Current() {
    if (!g_current) throw std::logic_error("no preferences store is set");
    return *g_current;
}
void Preferences::SetCurrent(Preferences* prefs) { g_current = prefs; }

}  // namespace engine
