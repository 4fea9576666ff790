// Loading the localisation table and answering lookups, as the screens do when they set texts.
#include <benchmark/benchmark.h>

#include <string>

#include "text/ButtonAndPanelText.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace {

using huefall::LocalisationSystem;
using Language = huefall::GameEnums::Language;

// Init reads the packed table and parses it eleven times, once per language column.
void BM_LocalisationInit(benchmark::State& state) {
    for (auto _ : state) {
        LocalisationSystem::Reset();
        LocalisationSystem::Init();
        benchmark::DoNotOptimize(LocalisationSystem::localisedES.size());
    }
    state.counters["keys"] = static_cast<double>(LocalisationSystem::localisedEN.size());
}
BENCHMARK(BM_LocalisationInit)->Unit(benchmark::kMillisecond);

// A Hindi lookup converts afresh every time: one sentence of the how-to-play panel.
void BM_HindiLookup(benchmark::State& state) {
    LocalisationSystem::Reset();
    LocalisationSystem::Init();
    LocalisationSystem::language = Language::Hindi;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalisationSystem::GetLocalisedValue(huefall::ButtonAndPanelText::HowToPlayPanel));
    }
    LocalisationSystem::language = Language::English;
}
BENCHMARK(BM_HindiLookup)->Unit(benchmark::kMicrosecond);

// The same lookup in English: the map look-up alone, for comparison.
void BM_EnglishLookup(benchmark::State& state) {
    LocalisationSystem::Reset();
    LocalisationSystem::Init();
    LocalisationSystem::language = Language::English;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalisationSystem::GetLocalisedValue(huefall::ButtonAndPanelText::HowToPlayPanel));
    }
}
BENCHMARK(BM_EnglishLookup)->Unit(benchmark::kMicrosecond);

// A hostile table: 50 lines of 4 096 commas and quotes each, the pattern that makes a
// backtracking split slow. A table of this size must read as fast as an ordinary one.
void BM_HostileTableLines(benchmark::State& state) {
    std::string line;
    for (int i = 0; i < 2048; ++i) line += ",\"";
    huefall::CSVFileLoader loader;
    loader.csvFile = "key,en\n";
    for (int i = 0; i < 50; ++i) loader.csvFile += line + "\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.GetDictionaryValues("en").size());
    }
    state.counters["bytes"] = static_cast<double>(loader.csvFile.size());
}
BENCHMARK(BM_HostileTableLines)->Unit(benchmark::kMillisecond);

}  // namespace
