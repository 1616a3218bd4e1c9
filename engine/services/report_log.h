#pragma once
// The file the analytics and attribution stand-ins deliver to: one JSON object per line,
// appended and flushed as it comes, so a crash loses at most the line being written.
// An empty path keeps the records in memory only.
#include <deque>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::services {

class ReportLog {
public:
    explicit ReportLog(std::string path = {});

    // Adds the wall-clock time ("ts") and writes the line.
    void Append(nlohmann::json record);

    const std::string& path() const { return path_; }
    // The most recent records, oldest first (at most kKept).
    const std::deque<nlohmann::json>& recent() const { return recent_; }
    static constexpr size_t kKept = 512;

private:
    std::string path_;
    std::ofstream out_;
    bool warned_ = false;
    std::deque<nlohmann::json> recent_;
};

}  // namespace engine::services
