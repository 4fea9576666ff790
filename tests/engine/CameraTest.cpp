/*
 * Checks how a camera maps pixels to world units and back, which camera counts as the main one,
 * and that a bad window size is refused. The mapping test takes a table of window sizes and
 * points, converts each to the world and returns it to the screen. The other tests rely on the 480
 * by 800 window the harness starts with.
 */
#include <gtest/gtest.h>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// One pixel position in a window and the world point expected under it. Pixels count from the
// bottom left with y going up, so {0, 0} lands at the lower left of the view.
struct ScreenCase {
    int width, height;
    Vector2 screen;
    Vector2 world;
};

class CameraMapping : public ::testing::TestWithParam<ScreenCase> {};

// The view keeps its height (10 units) in any window; the width follows the window, centred.
TEST_P(CameraMapping, ScreenPointsMapToTheWorldByMatchingTheHeight) {
    const ScreenCase c = GetParam();
    EngineHarness h;
    GameObject* eye = CreateGameObject("Main Camera");
    eye->transform().localPosition = {0, 0, -10};
    Camera* camera = eye->AddComponent<Camera>();
    // The size changes after the camera exists and no frame runs before the mapping, so the camera
    // has to use the current window size.
    Screen::SetResolution(c.width, c.height);

    // The camera stands at z = -10, so a distance of 10 lands on the plane z = 0.
    const Vector3 world = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
    EXPECT_FLOAT_EQ(world.x, c.world.x);
    EXPECT_FLOAT_EQ(world.y, c.world.y);
    EXPECT_FLOAT_EQ(world.z, 0) << "screen z is the distance in front of the camera";
    const Vector3 back = camera->WorldToScreenPoint(world);
    // The round trip goes through floats, so the pixel is compared with a small tolerance.
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_FLOAT_EQ(back.z, 10);
}

// At a height of 800, one unit is 80 pixels. A width of 480 then shows 6 units, from -3 to 3, a
// width of 960 shows 12, and a width of 300 shows 3.75, which puts the left edge at -1.875. A 240
// by 400 window has 40 pixels to the unit and shows the same area as 480 by 800.
INSTANTIATE_TEST_SUITE_P(Camera, CameraMapping,
                         ::testing::Values(ScreenCase{480, 800, {0, 0}, {-3, -5}}, ScreenCase{480, 800, {480, 800}, {3, 5}},
                                           ScreenCase{480, 800, {240, 400}, {0, 0}}, ScreenCase{480, 800, {0, 800}, {-3, 5}},
                                           ScreenCase{240, 400, {240, 0}, {3, -5}}, ScreenCase{240, 400, {120, 200}, {0, 0}},
                                           ScreenCase{960, 800, {0, 0}, {-6, -5}}, ScreenCase{960, 800, {960, 800}, {6, 5}},
                                           ScreenCase{960, 800, {480, 400}, {0, 0}}, ScreenCase{300, 800, {0, 400}, {-1.875f, 0}}),
                         [](const auto& info) {
                             const ScreenCase& c = info.param;
                             // Test names may not contain points or signs, so the coordinates are
                             // written as whole numbers.
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_at_" +
                                    std::to_string(int(c.screen.x)) + "_" + std::to_string(int(c.screen.y));
                         });

TEST(Camera, MainIsTheFirstActiveEnabledCameraAndItsPositionMovesTheView) {
    EngineHarness h;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* off = CreateGameObject("Off");
    off->AddComponent<Camera>();
    off->SetActive(false);
    GameObject* disabled = CreateGameObject("Disabled");
    disabled->AddComponent<Camera>()->SetEnabled(false);
    GameObject* eye = CreateGameObject("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    // The two cameras made earlier are passed over, one because its object is inactive and the
    // other because it is disabled itself.
    EXPECT_EQ(Camera::main(), camera);

    eye->transform().localPosition = {1, 2, -10};
    EXPECT_FLOAT_EQ(camera->aspect(), 0.6f);
    const Vector3 centre = camera->ScreenToWorldPoint({240, 400, 0});
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2);
    // Half the view is 3 by 5 units, so the corner is {1 + 3, 2 + 5}. The distance of 0 does not
    // affect x and y.
    const Vector3 corner = camera->ScreenToWorldPoint({480, 800, 0});
    EXPECT_FLOAT_EQ(corner.x, 4);
    EXPECT_FLOAT_EQ(corner.y, 7);
}

TEST(Camera, AScreenSizeThatIsNotPositiveIsRefused) {
    EngineHarness h;
    EXPECT_THROW(Screen::SetResolution(0, 800), std::invalid_argument);
    // The refused call must leave the earlier size in place.
    EXPECT_EQ(Screen::width(), 480);
    EXPECT_EQ(Screen::height(), 800);
}

}  // namespace
