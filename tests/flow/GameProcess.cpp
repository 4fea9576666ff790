/*
 * Runs the game binary as a child process and collects its output and its ending in a GameRun.
 * Start forks and executes with both output streams redirected into pipes, the caller may then
 * send a signal, and Finish drains the pipes and reaps the child. Each Started has to go to Finish
 * once, because that is where its descriptors are closed and its process is waited for.
 */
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

// Takes over the descriptor and closes it. Reading ends at end of file, which comes only when
// every copy of the pipe's write end is closed.
std::string Drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

struct Started {
    pid_t pid;
    int out;
    int err;
};

Started Start(const std::vector<std::string>& args, std::optional<std::size_t> largestFile) {
    int out[2], err[2];
    // Tests may run games from several threads; close-on-exec stops one game from inheriting
    // another's write end and holding back its end of file.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> all{HUEFALL_GAME};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into the strings of `all`, which must not change or go away before execv.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("the game did not start");
    if (pid == 0) {
        // Descriptors made by dup2 lack the close-on-exec flag, so these two survive execv.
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
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    return {pid, out[0], err[0]};
}

// Reads what is left of both streams (`out` already holds what was read before) and waits.
GameRun Finish(const Started& game, std::string out) {
    GameRun run;
    // Both pipes are read at once: a game blocked on a full error pipe would never finish its
    // standard output.
    std::thread errors([&] { run.err = Drain(game.err); });
    run.out = out + Drain(game.out);
    errors.join();
    int status = 0;
    waitpid(game.pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, std::optional<std::chrono::milliseconds> stopAfter, int stopSignal,
                std::optional<std::size_t> largestFile) {
    const Started game = Start(args, largestFile);
    if (stopAfter) {
        std::this_thread::sleep_for(*stopAfter);
        // The child is not reaped before Finish, so its pid cannot have been reused even if it has
        // already exited.
        kill(game.pid, stopSignal);
    }
    return Finish(game, "");
}

GameRun RunGameStoppedAfterALine(const std::vector<std::string>& args, int stopSignal) {
    const Started game = Start(args, std::nullopt);
    std::string out;
    char buffer[4096];
    // Standard error is read only after the stop: the game writes little there before it.
    for (ssize_t n; out.find('\n') == std::string::npos && (n = read(game.out, buffer, sizeof buffer)) > 0;) {
        // One read may bring more than the first line; Finish puts all of it ahead of the rest.
        out.append(buffer, static_cast<size_t>(n));
    }
    kill(game.pid, stopSignal);
    return Finish(game, out);
}

}  // namespace huefall::test
