/*
 * Records scripted pointer input in one engine run and checks that a second run, fed only the
 * recording, shows the same touches. The main test feeds events, captures them frame by frame,
 * sends the recording through its JSON form and compares one string per frame from both runs. The
 * two runs use different window sizes, so the match has to hold in world units and not in pixels.
 * The two shorter tests call the replay's per-frame hook by hand to show which kind of event
 * depends on a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "replay/InputRecorder.h"
#include "replay/InputRecordingError.h"
#include "replay/ReplayDriver.h"

using namespace huefall;
using engine::Vector2;

namespace {

void AddCamera() {
    engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->transform().localPosition = {0, 0, -10};
}

// The touch of the frame just run, with its position in world units (rounded to 1/1000).
std::string Seen(engine::EngineHarness& h) {
    const engine::InputSystem& in = h.input();
    // A frame without a touch still yields an entry, so a touch that appears one frame early or
    // late makes the two lists differ.
    if (in.touchCount() == 0) return "-";
    const engine::Touch& t = in.GetTouch(0);
    const Vector2 w = engine::Camera::main()->ScreenToWorldPoint(t.position).xy();
    std::ostringstream s;
    s << static_cast<int>(t.phase) << " " << std::lround(w.x * 1000) << "," << std::lround(w.y * 1000);
    return s.str();
}

using Kind = engine::InputEvent::Kind;
struct Feed {
    int frame;  // of the live session, counted from 1 after the recorder starts
    Kind kind;
    Vector2 screen;
};

// A stroke, a pause, a tap inside one frame, a cancelled touch, and frames with nothing.
const std::vector<Feed> kLive = {
    {2, Kind::PointerDown, {100, 600}}, {3, Kind::PointerMove, {120, 580}}, {3, Kind::PointerMove, {140, 560}},
    {5, Kind::PointerMove, {140, 560}}, {6, Kind::PointerMove, {200, 500}}, {8, Kind::PointerUp, {210, 490}},
    {11, Kind::PointerDown, {240, 400}}, {11, Kind::PointerUp, {240, 400}}, {15, Kind::PointerDown, {50, 50}},
    {16, Kind::Cancel, {}},
};
constexpr int kFrames = 20;

TEST(Replay, ARecordedSessionReplaysTheSameTouchesFrameByFrameOnAnotherWindowSize) {
    InputRecording recording;
    std::vector<std::string> live;
    {
        engine::EngineHarness h(7);
        AddCamera();
        h.Step(3);  // the recording starts in the middle of a run
        InputRecorder recorder(h.engine());
        for (int frame = 1; frame <= kFrames; ++frame) {
            for (const Feed& f : kLive) {
                // Events go in before Capture, and Capture runs before Step, so an event fed in
                // round n is recorded under frame n and is visible to Seen after the same step.
                if (f.frame == frame) h.input().Feed({f.kind, f.screen, {}});
            }
            recorder.Capture();
            h.Step();
            live.push_back(Seen(h));
        }
        recording = recorder.recording();
    }
    // Nothing is merged or dropped: the move in frame 5 that repeats the last position and the
    // press and release inside frame 11 each count, giving ten events.
    ASSERT_EQ(recording.events.size(), kLive.size());
    // The recorder counts from its own start: the three frames run before it don't turn this 2
    // into a 5.
    EXPECT_EQ(recording.events.front().frame, 2);
    EXPECT_EQ(recording.events.front().space, RecordedEvent::Space::World);
    EXPECT_FLOAT_EQ(recording.events.front().x, -1.75f);  // (100 - 240) / 80
    EXPECT_FLOAT_EQ(recording.events.front().y, 2.5f);    // (600 - 400) / 80

    engine::EngineHarness h(7);
    engine::Screen::SetResolution(600, 1000);
    AddCamera();
    ReplayDriver replay(h.engine(), InputRecording::Parse(recording.ToJson()));
    std::vector<std::string> replayed;
    // The callback returns false and play goes on, so it collects one string per frame. The time
    // limit covers 20 frames, which includes the empty ones after the last event in frame 16.
    replay.Play(h, [&] {
        replayed.push_back(Seen(h));
        return false;
    }, kFrames * InputRecording::kFrameSeconds);
    EXPECT_TRUE(replay.finished());
    EXPECT_EQ(replayed, live);
    EXPECT_EQ(live[1], "0 -1750,2500");  // Began in frame 2
    // Two moves were fed in frame 3 and the later one, (140, 560), is what shows: (140 - 240) / 80
    // = -1.25 and (560 - 400) / 80 = 2.
    EXPECT_EQ(live[2], "1 -1250,2000");  // Moved in frame 3
}

TEST(Replay, WorldEventsNeedACamera) {
    engine::EngineHarness h;
    InputRecording r;
    r.events = {{1, RecordedEvent::Type::Down, RecordedEvent::Space::World, 0, 0, ""}};
    ReplayDriver replay(h.engine(), r);
    // The event belongs to frame 1, so the very first BeforeFrame has to place it in the world and
    // throws.
    EXPECT_THROW(replay.BeforeFrame(), InputRecordingError);
}

TEST(Replay, ScreenEventsPlayWithoutACamera) {
    engine::EngineHarness h;
    InputRecording r;
    r.events = {{2, RecordedEvent::Type::Down, RecordedEvent::Space::Screen, 30, 40, ""}};
    ReplayDriver replay(h.engine(), r);
    replay.BeforeFrame();
    h.Step();
    // The event is set for frame 2, so the first round must leave the input empty and only the
    // second one delivers the touch.
    EXPECT_EQ(h.input().touchCount(), 0);
    replay.BeforeFrame();
    h.Step();
    ASSERT_EQ(h.input().touchCount(), 1);
    EXPECT_EQ(h.input().GetTouch(0).position, (Vector2{30, 40}));
}

}  // namespace
