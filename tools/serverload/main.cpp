/*
 * Turns the command line into a LoadOptions, hands it to RunLoad and prints the JSON that comes
 * back as one line on standard output. Each option is bound to its field, so a field whose option
 * is absent keeps the value LoadOptions gives it. The fields may be used only once parsing ends in
 * Run; any other outcome leaves through Finish, which supplies the exit status.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "LoadOptions.h"
#include "LoadRun.h"
#include "cli/ProgramOptions.h"

int main(int argc, char** argv) {
    using huefall::ProgramOptions;
    huefall::load::LoadOptions options;
    ProgramOptions parser("huefall-load", "Simulates Huefall players against a running huefall-server and reports throughput and latency.",
                          "Prints one JSON line: items (events or score posts) per second, p50 and p99 latency in ms, failures.\n"
                          "The server's per-install and per-address limits apply: give it a settings file with higher\n"
                          "signInsPerSecond for thousands of players.\n\nExit status: 0 done, 1 requests failed, 2 wrong command line.");
    CLI::App& app = parser.App();
    app.add_option("--host", options.host, "the server's address (default 127.0.0.1)")->type_name("HOST");
    app.add_option("--port", options.port, "the server's port (default 8080)")->type_name("N");
    app.add_option("--mode", options.mode, "events, scores or mixed (default events)")->type_name("MODE")->check(CLI::IsMember({"events", "scores", "mixed"}));
    app.add_option("--players", options.players, "simulated installs (default 400)")->type_name("N")->check(CLI::Range(1, 1000000));
    app.add_option("--connections", options.connections, "kept-alive connections, one thread each (default 16)")->type_name("N")->check(CLI::Range(1, 1024));
    app.add_option("--seconds", options.seconds, "how long the timed part runs (default 10)")->type_name("S")->check(CLI::Range(0.1, 3600.0));
    app.add_option("--batch", options.batch, "events per batch (default 100)")->type_name("N")->check(CLI::Range(1, 1000));
    app.add_option("--rate", options.rate, "events or score posts per second to send, on a fixed schedule (default: as fast as answers come)")
        ->type_name("N")->check(CLI::Range(0.0, 10000000.0));
    app.add_option("--run", options.run, "a name for this run's installs (default: the time)")->type_name("NAME");
    std::string problem;
    const auto outcome = parser.Parse({argv + 1, argv + argc}, problem);
    if (outcome != ProgramOptions::Outcome::Run) return parser.Finish(outcome, problem, std::cout, std::cerr);
    // The ranges are checked one option at a time, so this pair is settled here, before RunLoad: 5
    // players with 16 connections run on 5 connections. Both lower bounds are 1, so the result
    // stays at least 1.
    if (options.players < options.connections) options.connections = options.players;
    const nlohmann::json result = huefall::load::RunLoad(options);
    std::cout << result.dump() << std::endl;
    // The result is const, so operator[] cannot add a missing key: RunLoad must supply both
    // counts. Failed sign-ins count too: 0 failures and 3 signInFailures exit with 1.
    return result["failures"].get<std::int64_t>() + result["signInFailures"].get<std::int64_t>() == 0 ? 0 : 1;
}
