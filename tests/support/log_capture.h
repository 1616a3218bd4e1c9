#pragma once
// Collects the log's lines while it lives, so a test can check what was said.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

struct LogCapture {
    std::vector<std::string> lines;
    engine::LogSink previous;

    LogCapture() {
        previous = engine::SetLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::SetLogSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines mention `fragment`.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(fragment) != std::string::npos;
        return n;
    }
    std::string All() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

}  // namespace testing_support
