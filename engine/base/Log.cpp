/*
 * Sends each line to the sink if one is set, otherwise to a standard stream, and formats it only
 * when it will be written.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

bool isVerbose = false;
LogSink currentSink;

}  // namespace

void setVerboseLog(bool verbose) {
    isVerbose = verbose;
}

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

void writeLog(LogKind kind, fmt::string_view format, fmt::format_args args) {
    if (currentSink) {
        currentSink(kind, fmt::vformat(format, args));
    } else if (isVerbose || kind == LogKind::warning) {
        // The line break is part of the string, so one call writes both.
        const std::string line = fmt::vformat(format, args) + '\n';
        std::fputs(line.c_str(), kind == LogKind::console ? stdout : stderr);
    }
}

}  // namespace engine
