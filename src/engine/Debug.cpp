/*
 * Passes both kinds of line through Write, which picks the sink or standard error; the sink and
 * the verbose flag are shared by the whole process.
 */
#include "engine/Debug.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace engine {
namespace {
// Built on first use, so a line logged during another file's static initialisation finds it ready.
std::function<void(bool, const std::string&)>& Sink() {
    static std::function<void(bool, const std::string&)> sink;
    return sink;
}

bool& VerboseFlag() {
    static bool verbose = false;
    return verbose;
}

void Write(bool isError, const std::string& line) {
    // Tested before the sink, so switching logging off silences errors and the sink too.
    if (!Debug::logEnabled) return;
    if (Sink()) {
        Sink()(isError, line);
        return;
    }
    if (!isError && !VerboseFlag()) return;
    std::cerr << (isError ? "error: " : "") << line << '\n';
}
}  // namespace

void Debug::Log(const std::string& line) { Write(false, line); }
void Debug::LogError(const std::string& line) { Write(true, line); }
void Debug::SetSink(std::function<void(bool, const std::string&)> sink) { Sink() = std::move(sink); }
void Debug::SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Debug::Verbose() { return VerboseFlag(); }

bool Debug::VerboseFromEnvironment() {
    const char* value = std::getenv(kVerboseVariable);
    // Only the exact text "0" declines: "false" or "00" still asks for detail.
    return value && *value && std::strcmp(value, "0") != 0;
}

}  // namespace engine
