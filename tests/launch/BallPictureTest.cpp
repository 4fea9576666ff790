// Balls keep the colour the player reads: in a filled bucket its glow lies under them, and the
// small balls of the fourth episode wear their own colour (and the aid's symbol) drawn small.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameEnums.h"
#include "engine/EngineHarness.h"
#include "engine/MemoryPrefs.h"
#include "engine/Objects.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DisplayList.h"
#include "flow/ColourBlindAid.h"
#include "launch/LevelScreen.h"
#include "level/Ball.h"
#include "level/Bucket.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "scenes/BallTemplates.h"
#include "support/ArtTestSupport.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {

using Colour = GameEnums::SpriteColorType;

// Level 3:0 drawn with the real renderer and art: a green gear above a green bucket.
class BallPicture : public ::testing::Test {
protected:
    // The fonts are loaded before the renderer that is handed them, and the opening panel is
    // switched off so that it does not lie over the play area in the pictures.
    BallPicture() : h(1, std::make_shared<engine::MemoryPrefs>()), canvas(480, 800) {
        engine::Screen::SetResolution(480, 800);
        fonts.Load();
        renderer = std::make_unique<SceneRenderer>(canvas.renderer(), fonts, art_test::ArtFolder());
        EXPECT_EQ(LevelScreen::Open(h.engine(), {3, 0}), std::nullopt);
        h.Step();
        h.Require("Canvas/ShieldPanel").SetActive(false);
    }
    // A failed ASSERT leaves a test early, perhaps with the aid still on; switching it off here
    // keeps that from reaching the next test.
    ~BallPicture() override { SetColourBlindAid(false); }

    // Takes the scene as it stands without stepping it, so two calls in a row show the same moment
    // and differ only by what the test changed in between.
    void Draw(const std::string& name) {
        renderer->Render(engine::DisplayList::Collect(h.engine()));
        art_test::KeepPicture(canvas, name);
    }
    // The world's origin is the middle of the canvas, one unit is 80 pixels and y is flipped:
    // (-2.2, 0.5) is read at pixel (64, 360).
    SDL_Color At(engine::Vector2 world) const {
        return canvas.PixelAt(static_cast<int>(240 + world.x * 80), static_cast<int>(400 - world.y * 80));
    }
    Bucket& TheBucket() { return *h.engine().FindObjectsOfType<Bucket>().at(0); }

    engine::EngineHarness h;
    GameFonts fonts;
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(BallPicture, AFilledBucketsGlowLeavesTheColourOfTheBallsInIt) {
    Bucket& bucket = TheBucket();
    const engine::Vector2 floor = bucket.transform().position().xy();
    engine::GameObject* ball = engine::Instantiate(BallTemplate(Colour::Green), engine::Vector3{floor.x, floor.y, 0});
    engine::Handle<engine::GameObject> watched(ball);
    ASSERT_TRUE(h.StepUntil([&] { return bucket.reducedBall == 1; }, 2.0));
    // The bucket may count the ball before it has come to rest. After this second nothing steps
    // any more, so both pictures have the ball at the same place.
    h.StepSeconds(1);
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    const engine::Vector2 at = ball->transform().position().xy();
    const engine::Vector2 empty{floor.x - 0.6f, floor.y + 0.3f};  // inside the bucket, off the ball
    Draw("ball-in-open-bucket");
    const SDL_Color ballOpen = At(at), emptyOpen = At(empty);
    // Starts at 1 because the real ball is already counted. The added objects carry a matching tag
    // and no picture, so they fill the bucket without covering either sampled point.
    for (int i = 1; i < Bucket::kBallsWanted; ++i) {
        engine::GameObject* counted = engine::CreateGameObject("Counted");
        counted->tag = bucket.filterObjectName;
        bucket.ObjectEntered(*counted);
    }
    ASSERT_TRUE(bucket.IsFilled());
    Draw("ball-in-filled-bucket");
    EXPECT_GT(art_test::Distance(emptyOpen, At(empty)), 30) << "the glow lights the bucket";
    EXPECT_LT(art_test::Distance(ballOpen, At(at)), 12) << "and leaves the ball as it was";
}

TEST_F(BallPicture, ASmallBallWearsItsColourAndItsSymbol) {
    engine::GameObject* gear = nullptr;
    for (engine::GameObject* root : h.engine().Roots()) {
        if (root->name == "Gear_green") gear = root;
    }
    ASSERT_NE(gear, nullptr);
    const engine::Vector2 g = gear->transform().position().xy();
    engine::GameObject* ball = engine::Instantiate(BallTemplate(Colour::Basic), engine::Vector3{g.x - 0.1f, g.y + 0.7f, 0});
    // The ball starts as a Basic one just above the gear; a scale under 0.5 tells that it has
    // become a small one.
    ASSERT_TRUE(h.StepUntil([&] { return ball->transform().localScale.x < 0.5f; }, 2.0));
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    // Without gravity or speed the step after the move leaves the ball where it was put, away from
    // the gear and the bucket.
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
    ball->transform().SetPosition({-2.2f, 0.5f, 0});  // clear of everything
    h.Step();
    const engine::Vector2 at = ball->transform().position().xy();
    Draw("small-ball");
    const SDL_Color c = At(at);
    // Green must lead by more than 60, so a dark pixel such as (40, 60, 40) fails although green
    // is its largest part.
    EXPECT_GT(c.g, c.r + 60) << "green, not a dark dot";
    EXPECT_GT(c.g, c.b + 60);
    int marked = 0;
    std::vector<SDL_Color> plain;
    // Reads 13 by 13 points one pixel apart around the ball's centre. The loop after the second
    // picture must run in the same order, since it pairs the points by a running index.
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) plain.push_back(At({at.x + dx / 80.0f, at.y + dy / 80.0f}));
    }
    ASSERT_TRUE(SetColourBlindAid(true));
    Draw("small-ball-aid");
    size_t i = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) marked += art_test::Distance(plain[i++], At({at.x + dx / 80.0f, at.y + dy / 80.0f})) > 60;
    }
    EXPECT_GT(marked, 4) << "the aid's symbol is drawn on the small ball";
}

}  // namespace
}  // namespace huefall
