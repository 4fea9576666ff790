// How many voices of one clip may sound together, and which start gives way.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/ClipVoices.h"

namespace {

struct Step {
    int clip;  // which clip starts
    double at;  // seconds
};

struct Case {
    const char* name;
    engine::VoiceRules rules;
    double length;  // every clip sounds this long once started
    std::vector<Step> steps;
    std::vector<std::string> expected;  // "start", "drop" or "replace N" (voices numbered from 1)
};

// Plays the steps through ClipVoices, with voices that end when their length has passed or
// when they are replaced.
std::vector<std::string> Verdicts(const Case& c) {
    engine::ClipVoices voices;
    voices.SetRules(c.rules);
    const int clips[2] = {};
    std::map<engine::ClipVoices::Voice, double> ends;
    engine::ClipVoices::Voice next = 1;
    std::vector<std::string> verdicts;
    for (const Step& s : c.steps) {
        const auto verdict = voices.Admit(&clips[s.clip], s.at, [&](engine::ClipVoices::Voice v) { return ends[v] > s.at; });
        if (!verdict.start) {
            verdicts.push_back("drop");
            continue;
        }
        verdicts.push_back(verdict.replace ? "replace " + std::to_string(verdict.replace) : "start");
        if (verdict.replace) ends[verdict.replace] = s.at;
        ends[next] = s.at + c.length;
        voices.Started(&clips[s.clip], next++, s.at);
    }
    return verdicts;
}

TEST(ClipVoicesTest, StartsOfOneClipAreDroppedWhenTooCloseAndRestartTheOldestWhenTooMany) {
    const engine::VoiceRules standard{4, 0.04};
    const std::vector<Case> cases = {
        {"thirty at one instant: one sounds", standard, 0.5, std::vector<Step>(30, {0, 1.0}),
         [] {
             std::vector<std::string> v(30, "drop");
             v[0] = "start";
             return v;
         }()},
        {"spaced past the window: four sound, then the oldest gives way", standard, 0.5,
         {{0, 0.0}, {0, 0.05}, {0, 0.10}, {0, 0.15}, {0, 0.20}, {0, 0.25}},
         {"start", "start", "start", "start", "replace 1", "replace 2"}},
        {"another clip is not held back", standard, 0.5, {{0, 0.0}, {1, 0.0}, {0, 0.01}, {1, 0.05}},
         {"start", "start", "drop", "start"}},
        {"a start just past the window sounds", standard, 0.5, {{0, 0.0}, {0, 0.039}, {0, 0.041}}, {"start", "drop", "start"}},
        {"a finished voice frees its place", {1, 0.04}, 0.3, {{0, 0.0}, {0, 0.5}, {0, 0.6}}, {"start", "start", "replace 2"}},
        {"no window: starts at one instant up to the limit", {3, 0.0}, 0.5, std::vector<Step>(5, {0, 0.0}),
         {"start", "start", "start", "replace 1", "replace 2"}},
        {"a limit below one is one", {0, 0.0}, 0.5, {{0, 0.0}, {0, 0.1}}, {"start", "replace 1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Verdicts(c), c.expected) << c.name;
}

}  // namespace
