/*
 * Writes one CSV row of millisecond timings per frame, with opening checked once in the factory so
 * that its caller holds either an open log or none.
 */
#include "frontend/FrameTimeLog.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace huefall {

std::optional<FrameTimeLog> FrameTimeLog::FromEnvironment() {
    const char* file = std::getenv("HUEFALL_FRAME_TIMES");
    if (!file || !*file) return std::nullopt;
    FrameTimeLog log(file);
    if (!log.open()) {
        std::cerr << "The frame times cannot be written to " << file << ": choose a file in a folder you can write to.\n";
        return std::nullopt;
    }
    return log;
}

FrameTimeLog::FrameTimeLog(const std::string& file) : out_(file, std::ios::trunc) {
    if (out_) out_ << "interval_ms,engine_ms,draw_ms,present_ms\n";
}

void FrameTimeLog::Add(double intervalMs, double engineMs, double drawMs, double presentMs) {
    // A row longer than 95 characters would be cut, newline included; an ordinary one such as
    // 16.667,2.100,0.850,13.200 takes 26 with its newline.
    char line[96];
    std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f\n", intervalMs, engineMs, drawMs, presentMs);
    out_ << line;
}

}  // namespace huefall
