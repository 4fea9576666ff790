/*
 * Feeds pointer and key events into the engine's input and checks, frame by frame, what the static
 * Input queries then report. The scripted part runs each script in a harness of its own: a frame's
 * events are fed, one step runs, and the touch is read. Events that would hide a phase wait for a
 * later frame, so a press and a release fed together still show as two frames. The later tests
 * cover mouse buttons and keys, world positions seen through a camera, and a recording scheduled
 * into a second harness.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

using Kind = InputEvent::Kind;
InputEvent Down(float x, float y) { return {Kind::PointerDown, {x, y}, {}}; }
InputEvent Move(float x, float y) { return {Kind::PointerMove, {x, y}, {}}; }
InputEvent Up(float x, float y) { return {Kind::PointerUp, {x, y}, {}}; }
InputEvent CancelTouch() { return {Kind::Cancel, {}, {}}; }

// What one frame should show: no touch, or one touch with this phase, position and delta.
struct Expect {
    // Empty when no touch is expected; position and delta are then not compared.
    std::optional<TouchPhase> phase;
    Vector2 position;
    Vector2 delta;
};

struct Frame {
    std::vector<InputEvent> events;  // fed before the frame runs
    Expect expect;
};

struct Script {
    const char* name;
    std::vector<Frame> frames;
};

constexpr auto kNone = std::nullopt;

class TouchPhases : public ::testing::TestWithParam<Script> {};

TEST_P(TouchPhases, EachFrameShowsTheExpectedTouch) {
    EngineHarness h;
    int index = 0;
    for (const Frame& f : GetParam().frames) {
        // All of the frame's events go in before the single step, so the input system has to
        // settle which of them this frame can show.
        for (const InputEvent& e : f.events) h.input().Feed(e);
        h.Step();
        // The index goes up before it is printed, so a failure message counts frames from 1.
        SCOPED_TRACE("frame " + std::to_string(++index));
        if (!f.expect.phase) {
            EXPECT_EQ(Input::touchCount(), 0);
            EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
            continue;
        }
        // Stops here on a wrong count, because GetTouch(0) throws when there is no touch.
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, *f.expect.phase);
        EXPECT_EQ(t.position, f.expect.position);
        EXPECT_EQ(t.deltaPosition, f.expect.delta);
    }
}

using P = TouchPhase;
// In the first script the moves to 12,22 and 15,25 fold into one Moved frame; its delta runs from
// the last shown 10,20 to 15,25, hence 5,5. A move to the same spot stays Stationary. In the
// second, Began already shows the move to 6,6, while the release at 7,7 waits a frame and has
// delta 1,1. A cancel keeps the last position, and the press fed after it begins one frame later.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhases,
    ::testing::Values(
        Script{"DownHoldMoveUp",
               {{{Down(10, 20)}, {P::Began, {10, 20}, {}}},
                {{}, {P::Stationary, {10, 20}, {}}},
                {{Move(12, 22), Move(15, 25)}, {P::Moved, {15, 25}, {5, 5}}},
                {{Move(15, 25)}, {P::Stationary, {15, 25}, {}}},
                {{Up(16, 26)}, {P::Ended, {16, 26}, {1, 1}}},
                {{}, {kNone, {}, {}}}}},
        Script{"DownAndUpInOneFrameShowBeganThenEnded",
               {{{Down(5, 5), Move(6, 6), Up(7, 7)}, {P::Began, {6, 6}, {}}},
                {{}, {P::Ended, {7, 7}, {1, 1}}},
                {{}, {kNone, {}, {}}}}},
        Script{"TwoTapsInOneFrameAreBothSeen",
               {{{Down(1, 1), Up(1, 1), Down(9, 9), Up(9, 9)}, {P::Began, {1, 1}, {}}},
                {{}, {P::Ended, {1, 1}, {}}},
                {{}, {P::Began, {9, 9}, {}}},
                {{}, {P::Ended, {9, 9}, {}}},
                {{}, {kNone, {}, {}}}}},
        Script{"CancelEndsTheTouch",
               {{{Down(3, 4)}, {P::Began, {3, 4}, {}}},
                {{CancelTouch(), Down(8, 8)}, {P::Canceled, {3, 4}, {}}},
                {{}, {P::Began, {8, 8}, {}}}}},
        Script{"MovesAndReleasesWithoutAPressMakeNoTouch",
               {{{Move(3, 4), Up(3, 4), CancelTouch()}, {kNone, {}, {}}},
                {{Down(3, 4)}, {P::Began, {3, 4}, {}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, MouseButtonAndAnyKeyFollowTheTouchAndKeys) {
    EngineHarness h;
    h.input().PointerDown({4, 5});
    h.input().PointerUp({4, 5});
    // The release is already fed, but this frame still shows the button going down and held.
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyKey());
    // The touch drives button 0 and leaves button 1 alone.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(4, 5, 0));
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyKey());

    // A key pressed and released between two steps is spread over two frames in the same way as
    // the touch.
    h.input().KeyDown("escape");
    h.input().KeyUp("escape");
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::anyKey());
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, HarnessWorldTouchesGoThroughTheMainCamera) {
    EngineHarness h;
    // Without a camera there is nothing to turn a world point into a screen point, so the harness
    // throws.
    EXPECT_THROW(h.TouchDownWorld({0, 0}), std::runtime_error);
    CreateGameObject("Main Camera")->AddComponent<Camera>()->transform().localPosition = {0, 0, -10};
    h.TouchDownWorld({-3, 5});
    // The expected pixels fit 80 per world unit around 240,400: x is 240 - 3 * 80 = 0 and y is 400
    // + 5 * 80 = 800. No step is needed here, as the harness's touch calls leave the new state
    // ready to read.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{0, 800}));
    h.TouchMoveWorld({1, -1});
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 320}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    h.TouchUpWorld({1, -1});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // When Tap returns, the press has already been shown and the touch stands at its release.
    h.Tap({0, 0});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{240, 400}));
}

// One line per frame: the touch as the game saw it.
std::string Snapshot(const InputSystem& in) {
    std::ostringstream s;
    // A frame without a touch gets a mark of its own, so a touch lost or added in the replay makes
    // the lists differ.
    if (in.touchCount() == 0) return "-";
    const Touch& t = in.GetTouch(0);
    s << static_cast<int>(t.phase) << " " << t.position.x << "," << t.position.y << " " << t.deltaPosition.x << ","
      << t.deltaPosition.y;
    return s.str();
}

TEST(Input, ARecordingOfStampedEventsReplaysTheSameTouchesFrameByFrame) {
    std::vector<StampedInputEvent> recording;
    std::vector<std::string> played;
    {
        EngineHarness h;
        // Empty frames come first, so a replay that ignored the stamps would fall out of step with
        // the snapshots.
        h.Step(3);
        h.input().PointerDown({100, 100});
        h.input().PointerMove({110, 100});
        h.input().PointerUp({120, 100});
        h.Step();
        h.input().PointerDown({50, 60});
        for (int i = 0; i < 4; ++i) {
            h.input().PointerMove({50.0f + 10 * i, 60});
            h.Step();
            played.push_back(Snapshot(h.input()));
        }
        h.Step(2);
        h.input().PointerUp({90, 60});
        for (int i = 0; i < 4; ++i) {
            h.Step();
            played.push_back(Snapshot(h.input()));
        }
        // Taken before the block ends, since the first harness goes away with it.
        recording = h.input().recording();
    }
    EngineHarness replay;
    // Everything is scheduled up front; the stamps decide the frame in which each event arrives.
    for (const StampedInputEvent& e : recording) replay.input().Schedule(e);
    // Matches the three empty frames and the one step that ran before the first snapshot.
    replay.Step(4);
    std::vector<std::string> replayed;
    for (int i = 0; i < 4; ++i) {
        replay.Step();
        replayed.push_back(Snapshot(replay.input()));
    }
    replay.Step(2);
    for (int i = 0; i < 4; ++i) {
        replay.Step();
        replayed.push_back(Snapshot(replay.input()));
    }
    EXPECT_EQ(replayed, played);
    // The replay records what it plays, so its own recording must equal the first, stamps
    // included.
    EXPECT_EQ(replay.input().recording(), recording);
    // Phases by number: 0 Began, 1 Moved, 3 Ended. The second press waited for the first release.
    EXPECT_EQ(played[0], "3 120,100 10,0");
    // The press at 50,60 and the moves to 50 and 60 fed by then show as one Began at 60,60 without
    // a delta.
    EXPECT_EQ(played[1], "0 60,60 0,0");
    // Index 4 is the first snapshot after the release; the last move went to 80, so the delta is
    // 90 - 80 = 10.
    EXPECT_EQ(played[4], "3 90,60 10,0");
}

}  // namespace
