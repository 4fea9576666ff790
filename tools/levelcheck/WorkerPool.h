#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace huefall {

// Runs jobs in worker processes, copies of this program started with `arguments`, each taking
// one job line on standard input at a time and answering it with one line on standard output.
// The game keeps its state in process-wide objects, so levels play side by side only in
// processes of their own.
class WorkerPool {
public:
    WorkerPool(std::vector<std::string> arguments, int workers);

    // Hands each job to the next free worker and calls `answer(index, line)` in job order as the
    // answers come in. A job whose worker died, or that no worker was left for, is answered "".
    void Run(const std::vector<std::string>& jobs, const std::function<void(std::size_t, const std::string&)>& answer);

    // The worker's side: answers each line of standard input with `handle`'s line until the input
    // ends.
    static void Serve(const std::function<std::string(const std::string&)>& handle);

    // The processors this process may run on.
    static int AvailableProcessors();

private:
    std::vector<std::string> arguments_;
    int workers_;
};

}  // namespace huefall
