/*
 * Spreads job lines over child processes of this same program and hands the answers back in job
 * order. Run starts the workers, gives each one job, then polls the busy ones; a finished line
 * frees its worker, which gets the next job at once. Each worker sits in Serve, reading a line and
 * writing one back until its input closes. A worker holds at most one job at a time, so an answer
 * needs no index: it belongs to the job the worker was given last.
 */
#include "WorkerPool.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace huefall {
namespace {

struct Worker {
    pid_t pid = -1;
    int input = -1;   // the worker's standard input, written here
    int output = -1;  // its standard output, read here
    // Output read but not yet cut at a newline, as one answer may arrive over several reads.
    std::string pending;
    // Index of the job being worked on; empty while idle, and Run polls a worker only while it is
    // set.
    std::optional<std::size_t> job;
};

// Starts one worker; pid -1 when it could not be started.
Worker Spawn(const std::vector<std::string>& arguments) {
    Worker w;
    int toChild[2], fromChild[2];
    // Close-on-exec keeps later workers from inheriting this one's pipe ends. A stray copy of the
    // writing end would keep this worker's input from ending, and Stop would wait for it forever.
    // The duplicates made on standard input and output lack the flag, so the worker keeps those.
    if (pipe2(toChild, O_CLOEXEC) != 0) return w;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return w;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&w.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) != 0) w.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The worker's ends are closed here, or reading its output would not report the end when it
    // dies.
    close(toChild[0]);
    close(fromChild[1]);
    if (w.pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return w;
    }
    w.input = toChild[1];
    w.output = fromChild[0];
    return w;
}

bool Send(Worker& w, std::size_t index, const std::string& job) {
    const std::string line = job + "\n";
    // The job is marked as taken only after a whole write; otherwise it stays next in line for
    // another worker.
    if (write(w.input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
    w.job = index;
    return true;
}

void Stop(Worker& w) {
    // Closing the input comes before the wait, because it ends the loop in Serve and lets the
    // worker exit. The fields are reset so that Run can stop a dead worker at once and still go
    // over the whole list at the end.
    if (w.input >= 0) close(w.input);
    if (w.output >= 0) close(w.output);
    w.input = w.output = -1;
    if (w.pid > 0) waitpid(w.pid, nullptr, 0);
    w.pid = -1;
}

}  // namespace

WorkerPool::WorkerPool(std::vector<std::string> arguments, int workers)
    : arguments_(std::move(arguments)), workers_(std::max(1, workers)) {}

int WorkerPool::AvailableProcessors() {
    // Counts the processors in the affinity mask, which may be fewer than the machine has; the
    // fallback may report 0 when it does not know.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

void WorkerPool::Run(const std::vector<std::string>& jobs,
                     const std::function<void(std::size_t, const std::string&)>& answer) {
    auto* previous = std::signal(SIGPIPE, SIG_IGN);  // a worker that died must not take this process along
    std::vector<Worker> workers;
    const int count = std::min<int>(workers_, static_cast<int>(jobs.size()));
    for (int i = 0; i < count; ++i) {
        Worker w = Spawn(arguments_);
        if (w.pid > 0) workers.push_back(w);
    }
    std::vector<std::optional<std::string>> answers(jobs.size());
    std::size_t next = 0, told = 0;
    auto giveWork = [&](Worker& w) {
        while (next < jobs.size() && !w.job) {
            if (!Send(w, next, jobs[next])) return;
            ++next;
        }
    };
    for (Worker& w : workers) giveWork(w);
    while (told < jobs.size()) {
        std::vector<pollfd> fds;
        std::vector<Worker*> busy;
        for (Worker& w : workers) {
            if (w.output >= 0 && w.job) {
                fds.push_back({w.output, POLLIN, 0});
                busy.push_back(&w);
            }
        }
        if (fds.empty()) break;
        // An interrupted poll is simply tried again with a freshly built set.
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            Worker& w = *busy[i];
            char buffer[4096];
            const ssize_t n = read(w.output, buffer, sizeof buffer);
            if (n <= 0) {  // the worker is gone; its job has no answer
                answers[*w.job] = "";
                w.job.reset();
                Stop(w);
                continue;
            }
            w.pending.append(buffer, static_cast<std::size_t>(n));
            // Giving work sets the job again, so the loop goes on only if another complete line is
            // already pending.
            for (std::size_t end; w.job && (end = w.pending.find('\n')) != std::string::npos;) {
                answers[*w.job] = w.pending.substr(0, end);
                w.pending.erase(0, end + 1);
                w.job.reset();
                giveWork(w);
            }
        }
        // If job 1 finishes before job 0, its answer waits here until job 0 has one, then both are
        // told in order.
        for (; told < jobs.size() && answers[told]; ++told) answer(told, *answers[told]);
    }
    // Reached with jobs left over only when no worker is busy any more.
    for (; told < jobs.size(); ++told) answer(told, answers[told].value_or(""));
    for (Worker& w : workers) Stop(w);
    std::signal(SIGPIPE, previous);
}

void WorkerPool::Serve(const std::function<std::string(const std::string&)>& handle) {
    // A check killed outright would otherwise leave its workers playing on to the end of their
    // current level; they go with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Answers go out on a stream of their own; anything else printed lands on standard error, so
    // a stray line cannot pass for an answer.
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string reply = handle(line) + "\n";
        // A pipe may take only part of a long reply, so the rest is written in further rounds.
        for (std::size_t done = 0; done < reply.size();) {
            const ssize_t n = write(answers, reply.data() + done, reply.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
}

}  // namespace huefall
