// A stroke drawn into a bucket, a filter, a boundary, a gear or a pipe ends at once: its line
// goes, it is neither kept for undo nor counted, and the touch's end opens no pause.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DrawLineSteps.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace huefall::test {
namespace {

using engine::Vector2;

struct CancelCase {
    const char* name;
    int type;      // layout record kind placed at the stroke's end; -1: none
    Vector2 at;    // where it is placed, or where the stroke heads without one
    bool cancels;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

// The stroke runs along y = -2 from x = -2 towards `at`.
const CancelCase kCancelCases[] = {
    {"Bucket", static_cast<int>(NonBoosterType::Bucket), {1.5f, -2}, true},
    {"RedBucket", static_cast<int>(NonBoosterType::RedBucket), {1.5f, -2}, true},
    {"Filter", static_cast<int>(NonBoosterType::RedFilter), {1.5f, -2}, true},
    {"Gear", static_cast<int>(NonBoosterType::Gear), {1.5f, -2}, true},
    {"EntryPipe", static_cast<int>(NonBoosterType::InLoaderPipe), {1.5f, -2}, true},
    {"SpawnPipe", static_cast<int>(NonBoosterType::LoaderPipe), {1.5f, -2}, true},
    {"FrameBar", static_cast<int>(NonBoosterType::BackgroundMiddleBar), {1.5f, -2}, true},
    {"SideWall", -1, {2.99f, -2}, true},
    {"OpenSpace", -1, {1.5f, -2}, false},
};

class DrawLineCancelTest : public ::testing::TestWithParam<CancelCase> {
protected:
    void SetUp() override {
        if (GetParam().type >= 0) {
            LevelAt(*level.catalogue, 1, 6).GameLayout->NonBoosters->push_back(
                PieceOfValue(GetParam().type, GetParam().at.x, GetParam().at.y));
        }
        engine::Debug::SetSink([this](bool, const std::string& line) { log.push_back(line); });
        level.Open(1, 6);
        level.StartPlay();
    }
    void TearDown() override { engine::Debug::SetSink(nullptr); }

    bool Logged(const std::string& prefix) const {
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    LevelHarness level;
    std::vector<std::string> log;
};

TEST_P(DrawLineCancelTest, StrokeIntoAFixedObjectEndsWithoutCost) {
    const Vector2 end = GetParam().at;
    level.h.TouchDownWorld({-2, -2});
    level.h.TouchMoveWorld({-1, -2});
    level.h.TouchMoveWorld({0, -2});
    level.h.TouchMoveWorld(end);
    level.h.Step();  // the overlap is found in the next physics step
    const bool cancels = GetParam().cancels;
    EXPECT_EQ(Lines().IsMousePressed(), !cancels);
    EXPECT_EQ(LineObjects(level).size(), cancels ? 0u : 1u);
    EXPECT_EQ(Logged("line collision "), cancels);

    const size_t points = Lines().drawPoints.size();
    level.h.TouchMoveWorld({end.x, end.y + 1});
    EXPECT_EQ(Lines().drawPoints.size(), cancels ? points : points + 1) << "a cancelled stroke takes no more points";
    level.h.TouchUpWorld({end.x, end.y + 1});

    EXPECT_EQ(Lines().lineRendererList.size(), cancels ? 0u : 1u);
    EXPECT_EQ(Lines().RestrictPlayer(), cancels ? 3 : 2);
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Objects, DrawLineCancelTest, ::testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A finished line that a fixed object comes to overlap goes by itself; the stroke being drawn
// at that moment carries on and is kept.
TEST(DrawLineCancelOthersTest, FinishedLineHitLeavesTheCurrentStrokeAlone) {
    LevelHarness level;
    LevelAt(*level.catalogue, 1, 6).GameLayout->NonBoosters->push_back(
        PieceOfValue(static_cast<int>(NonBoosterType::RedFilter), 1.5f, 2.5f));
    level.Open(1, 6);
    level.StartPlay();
    DrawLine(level, 0);
    ASSERT_EQ(Lines().lineRendererList.size(), 1u);

    level.h.TouchDownWorld({-2, -2});
    level.h.TouchMoveWorld({-1, -2});
    engine::GameObject* filter = level.Named("Filter_red").at(0);
    filter->transform().SetPosition({-0.5f, 0, 0});  // onto the finished line
    level.h.TouchMoveWorld({0, -2});
    level.h.TouchMoveWorld({1, -2});
    level.h.TouchUpWorld({1, -2});

    EXPECT_FALSE(Lines().lineRendererList.front().Alive()) << "the finished line is gone";
    ASSERT_EQ(Lines().lineRendererList.size(), 2u);
    EXPECT_TRUE(Lines().lineRendererList.back().Alive()) << "the stroke drawn meanwhile is kept";
    EXPECT_EQ(DrawLineRenderer::lineRenderer->positionCount(), 5);
    EXPECT_EQ(Lines().RestrictPlayer(), 1);
}

}  // namespace
}  // namespace huefall::test
