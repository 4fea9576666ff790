/*
 * Sends both kinds of log line through one writer, which drops the line when logging is off, else
 * hands it to the sink, else prints it to standard error.
 */
#include "engine/Debug.h"

#include <iostream>

namespace engine {
namespace {
// Built on first use, so logging works even during static initialization.
std::function<void(bool, const std::string&)>& Sink() {
    static std::function<void(bool, const std::string&)> sink;
    return sink;
}

void Write(bool isError, const std::string& line) {
    if (!Debug::logEnabled) return;
    if (Sink()) {
        Sink()(isError, line);
        return;
    }
    std::cerr << (isError ? "error: " : "") << line << '\n';
}
}  // namespace

void Debug::Log(const std::string& line) { Write(false, line); }
void Debug::LogError(const std::string& line) { Write(true, line); }
void Debug::SetSink(std::function<void(bool, const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace engine
