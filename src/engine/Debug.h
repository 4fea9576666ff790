#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's debug log. Lines go to standard error unless a sink is set (tests capture them).
// On the terminal the game is quiet by default: problems (LogError) are shown, the running
// detail (Log) only when verbose (--verbose, or HUEFALL_VERBOSE=1). A sink gets every line.
class Debug {
public:
    static constexpr const char* kVerboseVariable = "HUEFALL_VERBOSE";

    static inline bool logEnabled = true;
    static void Log(const std::string& line);
    static void LogError(const std::string& line);
    static void SetSink(std::function<void(bool isError, const std::string& line)> sink);
    static void SetVerbose(bool verbose);
    static bool Verbose();
    // Whether HUEFALL_VERBOSE asks for the detail: set, and neither empty nor 0.
    static bool VerboseFromEnvironment();
};

}  // namespace engine
