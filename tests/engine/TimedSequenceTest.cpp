/*
 * Steps a simulated engine frame by frame and checks on which frame coroutines and named timers
 * run. The tests start work on a Host component, advance the harness by frames or seconds, and
 * compare counters that the work raises through pointers or references. Sixty frames make one
 * second, and waits count scaled time, so a time scale of 0 holds them and 0.5 doubles their
 * length in frames.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// The coroutine keeps only the pointers, so what they point to must live until it has finished or
// been stopped.
Task WaitThenMark(float seconds, int* marks, float* at = nullptr) {
    co_await WaitForSeconds{seconds};
    ++*marks;
    if (at) *at = Time::time();
}

Task Nested(std::vector<std::string>* log, int* innerMarks) {
    log->push_back("outer begins");
    co_await WaitThenMark(0.5f, innerMarks);
    log->push_back("inner done " + std::to_string(*innerMarks));
    co_await NextFrame{};
    log->push_back("outer ends");
}

// The count goes up before the first wait, so starting the coroutine already gives 1.
Task Forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await NextFrame{};
    }
}

Host* MakeHost() { return CreateGameObject("host")->AddComponent<Host>(); }

}  // namespace

TEST(TimedSequence, WaitForSecondsStopsWhileTimeScaleIsZeroAndEndsAfterTwoScaledSeconds) {
    EngineHarness h;
    Host* host = MakeHost();
    int marks = 0;
    host->StartCoroutine(WaitThenMark(2.0f, &marks));
    h.StepSeconds(1.0);
    Time::SetTimeScale(0);
    h.StepSeconds(5.0);
    EXPECT_EQ(marks, 0) << "resumed while time stood still";
    Time::SetTimeScale(1);
    // One scaled second passed before the pause and none during it, so 60 of the 120 frames
    // remain.
    h.Step(59);
    EXPECT_EQ(marks, 0);
    h.Step(1);
    EXPECT_EQ(marks, 1);
}

TEST(TimedSequence, WaitsEndOnExactFramesAtHalfSpeedToo) {
    EngineHarness h;
    Host* host = MakeHost();
    int marks = 0;
    float at = -1;
    host->StartCoroutine(WaitThenMark(0.7f, &marks, &at));
    // 0.7 s is 42 frames. Rounding errors in the summed frame times must not push the end to frame
    // 43.
    h.Step(41);
    EXPECT_EQ(marks, 0);
    h.Step(1);
    EXPECT_EQ(marks, 1);
    EXPECT_FLOAT_EQ(at, 0.7f);

    Time::SetTimeScale(0.5f);
    host->StartCoroutine(WaitThenMark(0.5f, &marks));
    // At half speed a frame adds 1/120 s, so 0.5 s takes 60 frames.
    h.Step(59);
    EXPECT_EQ(marks, 1);
    h.Step(1);
    EXPECT_EQ(marks, 2);
}

TEST(TimedSequence, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
    EngineHarness h;
    Host* host = MakeHost();
    std::vector<std::string> log;
    int innerMarks = 0;
    host->StartCoroutine(Nested(&log, &innerMarks));
    // StartCoroutine runs the body up to its first wait before it returns.
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins"}));
    // 0.5 s is 30 frames, and the outer sequence goes on in the same frame in which the inner one
    // ends.
    h.Step(30);
    EXPECT_EQ(log.back(), "inner done 1");
    h.Step(1);
    EXPECT_EQ(log.back(), "outer ends");
    EXPECT_EQ(host->RunningCoroutines(), 0);
}

TEST(TimedSequence, StopAllAndDeactivationEndSequences) {
    EngineHarness h;
    Host* host = MakeHost();
    int ticks = 0;
    host->StartCoroutine(Forever(&ticks));
    h.Step(3);
    // One tick at the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->StopAllCoroutines();
    h.Step(3);
    EXPECT_EQ(ticks, 4);

    host->StartCoroutine(Forever(&ticks));
    host->gameObject().SetActive(false);
    h.Step(3);
    // The fifth tick comes from StartCoroutine itself; after the deactivation none follows.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(host->RunningCoroutines(), 0);
}

TEST(TimedSequence, SequencesDieWithTheirObject) {
    EngineHarness h;
    Host* host = MakeHost();
    int ticks = 0;
    host->StartCoroutine(Forever(&ticks));
    Destroy(&host->gameObject());
    h.Step(3);
    EXPECT_EQ(ticks, 1) << "a destroyed object's sequences do not run again";
}

TEST(Invoke, CancelledByNameStopsAndStartedTwiceRunsTwice) {
    EngineHarness h;
    Host* host = MakeHost();
    int spawns = 0, other = 0;
    host->InvokeRepeating("Spawn", [&] { ++spawns; }, 0.7f, 0.7f);
    host->InvokeRepeating("Spawn", [&] { ++spawns; }, 0.7f, 0.7f);
    host->InvokeRepeating("Other", [&] { ++other; }, 0.5f, 0.5f);
    // 42 frames are 0.7 s, when both registrations fire once. The next 42 bring the second round
    // and make 4.
    h.Step(42);
    EXPECT_EQ(spawns, 2);
    h.Step(42);
    EXPECT_EQ(spawns, 4);
    EXPECT_TRUE(host->IsInvoking("Spawn"));
    host->CancelInvoke("Spawn");
    EXPECT_FALSE(host->IsInvoking("Spawn"));
    // This ends at frame 204, or 3.4 s. Other has fired at 0.5, 1.0 and so on up to 3.0, which is
    // 6 times.
    h.Step(120);
    EXPECT_EQ(spawns, 4);
    EXPECT_EQ(other, 6) << "cancelling one name leaves the others running";
}

TEST(Invoke, OneShotRunsOnceAndRepeatsStopWhileTimeStandsStill) {
    EngineHarness h;
    Host* host = MakeHost();
    int once = 0, repeat = 0;
    host->Invoke("Once", [&] { ++once; }, 1.0f);
    host->InvokeRepeating("Tick", [&] { ++repeat; }, 0, 1.0f);
    h.StepSeconds(3.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 4);  // at 0 (first frame), 1, 2 and 3 s
    Time::SetTimeScale(0);
    h.StepSeconds(3.0);
    EXPECT_EQ(repeat, 4);
}
