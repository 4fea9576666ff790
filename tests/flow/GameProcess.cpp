#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "support/MachineConfig.h"

namespace huefall::test {
namespace {

std::string Drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, std::optional<std::chrono::milliseconds> stopAfter, int stopSignal,
                std::optional<std::size_t> largestFile) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> all{HUEFALL_GAME};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("the game did not start");
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        if (largestFile) {
            const rlimit limit{*largestFile, *largestFile};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of ending the game
        }
        KeepMachineConfigOut();
        execv(HUEFALL_GAME, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (stopAfter) {
        std::this_thread::sleep_for(*stopAfter);
        kill(pid, stopSignal);
    }
    GameRun run;
    std::thread errors([&] { run.err = Drain(err[0]); });
    run.out = Drain(out[0]);
    errors.join();
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace huefall::test
