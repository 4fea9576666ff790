// Analytics on the frame thread and to the collector. LogOnFrameThread is what a report costs
// the frame (the event queued for the writer thread), ReportThroughTheFront the same with the
// front's own work, both against keeping the same event in a plain vector; UploadTenThousand is the time for 10 000 stored events to reach a collector on
// 127.0.0.1, by batch size. Run with --benchmark_repetitions=9 for medians.
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"
#include "platform/AnalyticsEventStore.h"
#include "platform/EventSink.h"

namespace huefall {
namespace {

std::filesystem::path FreshDir() {
    std::random_device seed;
    auto dir = std::filesystem::temp_directory_path() / ("huefall-analytics-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A collector that counts the events of every batch it takes.
class Collector {
public:
    Collector() {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const auto batch = nlohmann::json::parse(request.body, nullptr, false);
            if (!batch.is_discarded()) received_ += batch["events"].size();
            response.set_content("{}", "application/json");
        });
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Collector() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    std::atomic<std::size_t> received_{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

void LogOnFrameThread(benchmark::State& state) {
    const auto dir = FreshDir();
    {
        EventSink::Config config;
        config.service = "app";
        config.store = dir / AnalyticsEventStore::kFileName;
        EventSink sink(config);
        for (auto _ : state) sink.Log("Episode_1", {{"level_5", "levelFailed"}});
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(LogOnFrameThread);

// A whole report as the level screen makes it: the name formed, kept in the recent log and queued.
void ReportThroughTheFront(benchmark::State& state) {
    const auto dir = FreshDir();
    {
        engine::EngineHarness harness(1, std::make_shared<engine::SqlitePrefs>(dir / "prefs.sqlite3"));
        auto* app = engine::CreateGameObject("FirebaseCustomAnalytics")->AddComponent<FirebaseCustomAnalytics>();
        for (auto _ : state) app->FirebaseEventEpisodeAllData(0, 4, "levelFailed");
        state.SetItemsProcessed(state.iterations());
    }
    engine::Prefs::UseBackend(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(ReportThroughTheFront);

// The same event kept in memory only, as the fronts did before there was a service.
void KeepInVector(benchmark::State& state) {
    std::vector<AnalyticsRecord> kept;
    for (auto _ : state) {
        kept.push_back({"app", "Episode_1", {{"level_5", "levelFailed"}}, AnalyticsRecord::Clock::now()});
        if (kept.size() > 100000) kept.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeepInVector);

void UploadTenThousand(benchmark::State& state) {
    constexpr std::size_t kEvents = 10000;
    Collector collector;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDir();
        const auto file = dir / AnalyticsEventStore::kFileName;
        {
            AnalyticsEventStore store(file);
            std::vector<AnalyticsRecord> records;
            for (std::size_t i = 0; i < kEvents; ++i) {
                records.push_back({"app", "Episode_" + std::to_string(i % 4 + 1), {{"level_" + std::to_string(i % 40), "levelFinish"}},
                                   AnalyticsRecord::Clock::now()});
            }
            store.Append(records);
        }
        collector.received_ = 0;
        state.ResumeTiming();
        {
            EventSink::Config config;
            config.service = "app";
            config.store = file;
            config.collectorUrl = collector.Url();
            config.batchSize = static_cast<std::size_t>(state.range(0));
            EventSink sink(config);  // sends what the store holds
            while (collector.received_ < kEvents) std::this_thread::sleep_for(std::chrono::microseconds(200));
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kEvents));
}
BENCHMARK(UploadTenThousand)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace huefall
