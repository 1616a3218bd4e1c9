/*
 * Keeps recent JSON records in memory and, when given a path, appends each to a file as well. The
 * constructor opens the file once; Append stamps the record, writes and flushes it, then moves it
 * into recent_. A failed stream is logged once, and records go on collecting in memory.
 */
#include "engine/services/report_log.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::services {

namespace {
std::string UtcNowText() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

ReportLog::ReportLog(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::path p(path_);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    out_.open(path_, std::ios::app | std::ios::binary);
}

void ReportLog::Append(nlohmann::json record) {
    record["ts"] = UtcNowText();
    if (!path_.empty()) {
        if (out_) {
            out_ << record.dump() << '\n';
            out_.flush();
        }
        if (!out_ && !warned_) {
            warned_ = true;
            LogWarning("reports: cannot write ", path_, "; keeping them in memory");
        }
    }
    // Moved only now, after dump() has read the record.
    recent_.push_back(std::move(record));
    // The 513th record makes the size exceed 512, so the oldest one goes.
    if (recent_.size() > kKept) recent_.pop_front();
}

}  // namespace engine::services
