/*
 * Puts load on a server over several connections at once and sums up the answers as JSON. RunLoad
 * deals the players out to lanes, one lane per connection, and runs each lane on its own thread
 * with its own HTTP client. There are two phases: Prepare signs the players in, and Drive sends
 * events or scores until the time is up. The threads are joined after each phase, so sign-in stays
 * out of the timing and the lanes' counts can be added up without locks.
 */
#include "LoadRun.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Latencies.h"
#include "SimulatedPlayer.h"

namespace huefall::load {
namespace {
using Clock = std::chrono::steady_clock;

// What one connection owns. During a phase only that lane's thread touches it, so the counters
// need no atomics; RunLoad reads them after the join.
struct Lane {
    int index = 0;
    std::vector<SimulatedPlayer> players;
    Latencies latencies;
    std::int64_t items = 0, failures = 0, signInFailures = 0;
    std::map<int, std::int64_t> statuses;
};

void Prepare(Lane& lane, httplib::Client& client) {
    for (auto& player : lane.players) {
        // A player who fails either step counts once, as the config is not fetched after a failed
        // sign-in. The player stays in the lane and still takes turns in Drive.
        if (!player.SignIn(client) || !player.FetchConfig(client)) ++lane.signInFailures;
    }
}

// With a rate, each lane sends on a fixed schedule (an open loop, so a slow answer does not
// hide the wait of the requests behind it: latency counts from the planned start).
// The lanes' schedules are spread over one interval, so they do not all send at the same instant.
void Drive(const LoadOptions& options, Lane& lane, httplib::Client& client, Clock::time_point begin, Clock::time_point end) {
    const bool paced = options.rate > 0;
    // The average number of items in a request. Mixed traffic alternates a batch with a single
    // score, so a batch of 100 gives (100 + 1) / 2 = 50.5.
    const double perRequest = options.mode == "scores" ? 1.0 : options.mode == "events" ? options.batch : (options.batch + 1) / 2.0;
    // The rate is for all lanes together, so each lane waits `connections` times as long between
    // requests. With batches of 100, 16 connections and a rate of 8000, the interval is 100 * 16 /
    // 8000 = 0.2 s: 5 requests a second per lane, 80 in all, 8000 events.
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(paced ? perRequest * options.connections / options.rate : 0.0));
    // In that example lane 4 starts 0.2 * 4 / 16 = 0.05 s after lane 0. Without a rate the
    // interval is zero and nothing shifts.
    begin += interval * lane.index / options.connections;
    std::size_t next = 0;
    for (std::int64_t turn = 0;; ++turn) {
        // Worked out from the turn number and not from the last answer, so delays do not add up. A
        // lane that has fallen behind finds its planned time in the past, does not sleep, and
        // sends at once until it has caught up.
        const auto planned = paced ? begin + interval * turn : Clock::now();
        // Only the start of a request is held to the end time; one already sent is waited for and
        // counted.
        if (planned >= end) break;
        std::this_thread::sleep_until(planned);
        // Players take turns in order. The lane needs at least one, so there must be no fewer
        // players than connections.
        SimulatedPlayer& player = lane.players[next++ % lane.players.size()];
        const bool events = options.mode == "events" || (options.mode == "mixed" && turn % 2 == 0);
        const int status = events ? player.SendEvents(client, options.batch) : player.PostScore(client);
        // Failed requests are timed too, so the percentiles cover each request sent and not just
        // the good answers.
        lane.latencies.Add(std::chrono::duration<double, std::milli>(Clock::now() - planned).count());
        ++lane.statuses[status];
        // Items count only when the server answered 200; a batch counts whole or not at all.
        if (status == 200) lane.items += events ? options.batch : 1;
        else ++lane.failures;
    }
}
}  // namespace

nlohmann::json RunLoad(const LoadOptions& options) {
    // The clock's tick count gives runs without a name different install ids, so a new run does
    // not meet the players of an earlier one.
    const std::string run = options.run.empty() ? std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) : options.run;
    std::vector<Lane> lanes(static_cast<std::size_t>(options.connections));
    for (std::size_t i = 0; i < lanes.size(); ++i) lanes[i].index = static_cast<int>(i);
    // Dealt out in turn: 400 players on 16 connections make 25 per lane. Starting at 10000 keeps
    // the last four digits a readable number, which SignIn uses for the nickname.
    for (int i = 0; i < options.players; ++i)
        lanes[static_cast<std::size_t>(i % options.connections)].players.emplace_back("load-" + run + "-" + std::to_string(10000 + i));
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < options.connections; ++i) {
        clients.push_back(std::make_unique<httplib::Client>(options.host, options.port));
        clients.back()->set_keep_alive(true);
        clients.back()->set_tcp_nodelay(true);  // headers and body go in two writes: no waiting on delayed acks
        clients.back()->set_read_timeout(std::chrono::seconds(30));
    }
    const auto everyLane = [&](auto work) {
        std::vector<std::thread> threads;
        // `i` is captured by value because the loop changes it while threads are starting. The
        // rest may go by reference, since the threads are joined before this returns.
        for (std::size_t i = 0; i < lanes.size(); ++i) threads.emplace_back([&, i] { work(lanes[i], *clients[i]); });
        for (auto& thread : threads) thread.join();
    };
    everyLane([&](Lane& lane, httplib::Client& client) { Prepare(lane, client); });
    // Taken after all sign-ins are done, and shared by the lanes as the base of their schedules.
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    everyLane([&](Lane& lane, httplib::Client& client) { Drive(options, lane, client, start, end); });
    // The time that really passed, including requests still open at the end, so itemsPerSecond is
    // not overstated when the last answers come late.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    Latencies all;
    std::int64_t items = 0, failures = 0, signInFailures = 0;
    nlohmann::json statuses = nlohmann::json::object();
    for (const Lane& lane : lanes) {
        for (const auto& [status, count] : lane.statuses) statuses[std::to_string(status)] = statuses.value(std::to_string(status), 0) + count;
        // Percentiles cannot be averaged across lanes, so the single times are put together first.
        all.Merge(lane.latencies);
        items += lane.items;
        failures += lane.failures;
        signInFailures += lane.signInFailures;
    }
    return {{"mode", options.mode}, {"players", options.players}, {"connections", options.connections}, {"seconds", seconds},
            {"requests", all.Count()}, {"items", items}, {"itemsPerSecond", static_cast<double>(items) / seconds},
            {"p50ms", all.Percentile(50)}, {"p99ms", all.Percentile(99)}, {"failures", failures}, {"signInFailures", signInFailures},
            {"statuses", statuses}, {"targetPerSecond", options.rate}};
}

}  // namespace huefall::load
