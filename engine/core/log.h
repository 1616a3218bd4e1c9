#pragma once
// Levelled logging to a replaceable sink (stderr by default). Never log secrets.
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink; returns the previous one. An empty sink restores stderr.
LogSink SetLogSink(LogSink sink);
void SetMinLogLevel(LogLevel level);
void Log(LogLevel level, const std::string& message);

namespace detail {
template <class... Args>
std::string Concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
}  // namespace detail

template <class... Args>
void LogDebug(const Args&... a) { Log(LogLevel::Debug, detail::Concat(a...)); }
template <class... Args>
void LogInfo(const Args&... a) { Log(LogLevel::Info, detail::Concat(a...)); }
template <class... Args>
void LogWarning(const Args&... a) { Log(LogLevel::Warning, detail::Concat(a...)); }
template <class... Args>
void LogError(const Args&... a) { Log(LogLevel::Error, detail::Concat(a...)); }

}  // namespace engine
