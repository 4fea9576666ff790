#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace huefall::test {

struct ToolRun {
    int status = -1;  // exit status, or -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Runs a built tool from HUEFALL_TOOLS_DIR with the given arguments, standard input and extra
// environment, and collects what it printed. Scratch files go into workDir.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args, const std::string& input,
                const std::filesystem::path& workDir, const std::map<std::string, std::string>& env = {});

// Starts a built tool from HUEFALL_TOOLS_DIR without waiting for it, with the extra environment
// and its output dropped; the caller waits for (or kills) the returned process.
pid_t StartTool(const std::string& tool, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {});

}  // namespace huefall::test
