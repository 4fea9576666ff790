/*
 * Steps a harness frame by frame and checks when component callbacks run. Probe components write
 * each callback to a shared string log or count their updates, and the tests compare that with the
 * expected order. The cases cover creation during a frame, inactive objects, a throwing Update,
 * application events and lookup by path.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Debug.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"

using namespace engine;

namespace {

// Creates a new object with a probe during its own first Update.
class Spawner : public Behaviour {
public:
    explicit Spawner(std::vector<std::string>* log) : log_(log) {}
    void Update() override {
        if (spawned_) return;
        spawned_ = true;
        // Awake runs inside AddComponent, so it is logged before the line below adds its own
        // entry.
        CreateGameObject("late")->AddComponent<Probe>(log_);
        log_->push_back("spawned");
    }

private:
    std::vector<std::string>* log_;
    bool spawned_ = false;
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(LifeCycle, AwakeAtOnceStartOnceBeforeFirstUpdateAlsoForObjectsCreatedDuringAFrame) {
    std::vector<std::string> log;  // outlives the harness: OnDestroy writes to it
    EngineHarness h;
    CreateGameObject("early")->AddComponent<Probe>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"early:Awake"}));
    CreateGameObject("spawner")->AddComponent<Spawner>(&log);

    h.Step();
    h.Step();
    h.Step();
    // The first step ends its updates with "spawned". The late object gets its Start before the
    // second frame's updates and its first Update in that frame, after the older object's.
    std::vector<std::string> expected{"early:Awake", "early:Start",  "early:Update", "late:Awake",   "spawned",
                                      "late:Start",  "early:Update", "late:Update",  "early:Update", "late:Update"};
    EXPECT_EQ(log, expected);
}

TEST(LifeCycle, InactiveObjectIsAwokenWhenFirstActivatedAndNotUpdatedWhileOff) {
    std::vector<std::string> log;  // outlives the harness: OnDestroy writes to it
    EngineHarness h;
    GameObject* o = CreateGameObject("sleeper");
    // Switched off before the probe is added; on an active object Awake would run at once.
    o->SetActive(false);
    auto* probe = o->AddComponent<Probe>(&log);
    h.Step(3);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"sleeper:Awake"}));
    h.Step();
    EXPECT_EQ(probe->updates, 1);
    // The object stays active here; disabling the component alone is enough to stop its updates.
    probe->SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(probe->updates, 1);
}

TEST(LifeCycle, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    EngineHarness h;
    // Created first, so its exception comes before the probe's turn in the same frame.
    CreateGameObject("thrower")->AddComponent<Thrower>();
    auto* probe = CreateGameObject("after")->AddComponent<Probe>();
    std::vector<std::string> errors;
    Debug::SetSink([&](bool isError, const std::string& line) {
        if (isError) errors.push_back(line);
    });
    h.Step(2);
    // The sink refers to errors, which is destroyed before the harness, so it is taken off first.
    Debug::SetSink(nullptr);
    EXPECT_EQ(probe->updates, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Update of \"thrower\" failed: boom");
}

TEST(LifeCycle, ApplicationPauseAndQuitReachActiveBehaviours) {
    std::vector<std::string> log;  // outlives the harness: OnDestroy writes to it
    EngineHarness h;
    CreateGameObject("a")->AddComponent<Probe>(&log);
    GameObject* off = CreateGameObject("off");
    off->AddComponent<Probe>(&log);
    off->SetActive(false);
    // Drops the Awake entries; both objects were active when their probes were added.
    log.clear();
    h.engine().SendApplicationPause(true);
    h.engine().SendApplicationPause(false);
    h.engine().SendApplicationQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
}

TEST(LifeCycle, FindWalksNamesFromARootAndSkipsInactiveUnlessAsked) {
    EngineHarness h;
    GameObject* canvas = CreateGameObject("Canvas");
    GameObject* panel = CreateGameObject("PausePanel", canvas);
    GameObject* button = CreateGameObject("Resume", panel);
    EXPECT_EQ(h.Find("Canvas/PausePanel/Resume"), button);
    // A bare name is found at any depth, here two levels below the canvas.
    EXPECT_EQ(h.Find("Resume"), button);
    panel->SetActive(false);
    // Only the panel was switched off, but whatever lies below it counts as inactive too.
    EXPECT_EQ(h.Find("Canvas/PausePanel/Resume"), nullptr);
    EXPECT_EQ(h.Find("Canvas/PausePanel/Resume", true), button);
    EXPECT_EQ(h.Find("Canvas/Nope"), nullptr);
    EXPECT_THROW(h.Require("Canvas/Nope"), std::runtime_error);
}
