#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind {
    note,     ///< a breadcrumb; to standard error, only when verbose
    console,  ///< a debugging line; to standard output, only when verbose
    warning,  ///< something the player should know; always to standard error
};

using LogSink = std::function<void(LogKind, std::string_view line)>;

void setVerboseLog(bool verbose);
/// Sends every line to the sink in place of the standard streams; an empty sink restores them.
void setLogSink(LogSink sink);
void writeLog(LogKind kind, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::note, format, fmt::make_format_args(args...));
}

template <class... Args>
void consoleLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::console, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::warning, format, fmt::make_format_args(args...));
}

}  // namespace engine
