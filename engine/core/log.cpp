/*
 * Drops messages below a minimum level and hands the rest to the installed sink, or prints them to
 * stderr when none is set. Sink and level are function-local statics, created on first use, so
 * logging also works while other globals are still being initialised.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
LogLevel& MinLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void SetMinLogLevel(LogLevel level) { MinLevel() = level; }

void Log(LogLevel level, const std::string& message) {
    // Relies on LogLevel being declared from least to most severe.
    if (level < MinLevel()) return;
    if (Sink()) {
        Sink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

}  // namespace engine
