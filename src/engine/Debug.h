#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's debug log. Lines go to standard error unless a sink is set (tests capture them).
class Debug {
public:
    static inline bool logEnabled = true;
    static void Log(const std::string& line);
    static void LogError(const std::string& line);
    static void SetSink(std::function<void(bool isError, const std::string& line)> sink);
};

}  // namespace engine
