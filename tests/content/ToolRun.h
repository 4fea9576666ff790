/*
 * Starts the text tool through a shell and returns its exit code with its standard output, while
 * standard error is discarded.
 */
#pragma once
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace huefall::testing {

struct ToolResult {
    int exitCode = -1;
    std::string out;
};

// Runs build/tools/huefall-text with fixed, test-chosen arguments and collects standard output.
inline ToolResult RunTextTool(const std::string& arguments) {
    std::string command = std::string(HUEFALL_TOOLS_DIR) + "/huefall-text " + arguments + " 2>/dev/null";
    ToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    int status = pclose(pipe);
    // A child ended by a signal has no exit code, so it gives -1, as a failed popen does.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace huefall::testing
