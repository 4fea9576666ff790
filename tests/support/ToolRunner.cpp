/*
 * Runs the built tools as child processes through fork and exec. RunTool passes input and output
 * through files in the work folder and waits for the exit, while StartTool gives no folder and
 * returns the process id at once. Both go through Exec, which runs in the child and never returns.
 */
#include "support/ToolRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/MachineConfig.h"

namespace huefall::test {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

[[noreturn]] void Exec(const std::string& binary, const std::vector<std::string>& args,
                       const std::filesystem::path& work, const std::map<std::string, std::string>& env) {
    const bool quiet = work.empty();  // no folder: nothing in, output dropped
    int in = open(quiet ? "/dev/null" : (work / "stdin").c_str(), O_RDONLY);
    // Truncating drops what an earlier run in the same folder left. With files instead of pipes, a
    // tool can print any amount without blocking on a reader.
    int out = quiet ? open("/dev/null", O_WRONLY) : open((work / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = quiet ? open("/dev/null", O_WRONLY) : open((work / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and stream buffers copied from the test process. The caller
    // sees 126 when a stream could not be opened and 127 when the exec failed.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    unsetenv("HUEFALL_PASS_PHRASE");  // only what the test asks for
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Comes after the test's variables are set, because it leaves the folders alone when
    // HUEFALL_SYSTEM_CONFIG_DIR is already there.
    KeepMachineConfigOut();
    execv(binary.c_str(), argv.data());
    _exit(127);
}

}  // namespace

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args, const std::string& input,
                const std::filesystem::path& workDir, const std::map<std::string, std::string>& env) {
    std::filesystem::create_directories(workDir);
    // The temporary stream closes at the end of this statement, so the whole input is in the file
    // before the fork.
    std::ofstream(workDir / "stdin", std::ios::binary) << input;
    std::string binary = std::string(HUEFALL_TOOLS_DIR) + "/" + tool;
    pid_t child = fork();
    if (child == 0) Exec(binary, args, workDir, env);
    int status = 0;
    waitpid(child, &status, 0);
    ToolRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(workDir / "stdout");
    run.err = ReadFile(workDir / "stderr");
    return run;
}

pid_t StartTool(const std::string& tool, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env) {
    const std::string binary = std::string(HUEFALL_TOOLS_DIR) + "/" + tool;
    pid_t child = fork();
    if (child == 0) Exec(binary, args, {}, env);
    return child;
}

}  // namespace huefall::test
