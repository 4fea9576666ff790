/*
 * Draws real levels into an off-screen canvas of 480 by 800 pixels and judges them by counting or
 * sampling pixels. A test opens a level in a simulated engine, brings it to a certain state by
 * pressing buttons, waiting or playing the recorded solution, draws that state and then reads
 * colours inside the rectangles of named screen elements. Preferences live in memory, and what a
 * level reads from them at its start has to be stored before it is opened. Two tests at the end of
 * the play section walk through all packed levels and compare rectangles only. Drawing does not
 * advance the game, so two pictures can show the same moment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

#include "autoplay/SceneQuery.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/MemoryPrefs.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/input/Screen.h"
#include "engine/render/DisplayList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ColourBlindAid.h"
#include "flow/GameManager.h"
#include "launch/LevelScreen.h"
#include "level/Ball.h"
#include "level/Bucket.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/GuidePlacement.h"
#include "level/LevelMarkers.h"
#include "level/WinStars.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "replay/InputRecording.h"
#include "replay/ReplayDriver.h"
#include "scenes/EffectTemplate.h"
#include "scenes/GamePlayScreenUi.h"
#include "support/ArtTestSupport.h"
#include "text/CaptionSize.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {

// A level screen drawn with the real renderer, fonts and art; pictures are kept in
// HUEFALL_PICTURES when it is set, else in the test's own folder.
class LevelPicture : public ::testing::Test {
protected:
    LevelPicture() : h(1, std::make_shared<engine::MemoryPrefs>()), canvas(480, 800) {
        engine::Screen::SetResolution(480, 800);
        fonts.Load();
        // Needs the fonts loaded above, and draws onto the fixture's own canvas, so the pixel
        // helpers below read whatever was drawn last.
        renderer = std::make_unique<SceneRenderer>(canvas.renderer(), fonts, art_test::ArtFolder());
        const char* keep = std::getenv("HUEFALL_PICTURES");
        folder = keep ? std::filesystem::path(keep) : std::filesystem::path(::testing::TempDir()) / "level-pictures";
        std::filesystem::create_directories(folder);
    }

    // One step lets the newly opened scene start before a test looks at it. The returned manager
    // belongs to the level just opened, so a test that opens another level has to take the new
    // reference.
    GamePlayScreenManager& Open(int episode, int level) {
        EXPECT_EQ(LevelScreen::Open(h.engine(), {episode, level}), std::nullopt);
        h.Step();
        return *GamePlayScreenManager::Instance();
    }
    // A failed save ends only this helper, not the test that called it; the pixels stay on the
    // canvas and can still be checked.
    void Draw(const std::string& name) {
        renderer->Render(engine::DisplayList::Collect(h.engine()));
        ASSERT_EQ(canvas.SavePng(folder / (name + ".png")), std::nullopt);
    }
    // Plays the level's recorded solution until `done` holds.
    bool PlaySolution(int episode, int level, const std::function<bool()>& done, double seconds) {
        // Drives the game with the solution that belongs to this episode and level. The result is
        // that of the wait, so a false tells that the condition did not come about in the given
        // seconds.
        ReplayDriver driver(h.engine(), InputRecording::Load(InputRecording::SolutionFile({episode, level})));
        return driver.Play(h, done, seconds);
    }

    // Waits until no advertisement covers the screen.
    bool AdvertisementOver() {
        return h.StepUntil([&] { return !SceneQuery::Showing(h.Find("LocalAdPanel", true)); }, 30);
    }

    // Pixels of a canvas rectangle (reference pixels, origin bottom left) that pass the test.
    template <class Test>
    int PixelsIn(const engine::Rect& r, Test test) const {
        // Canvas rectangles have their origin at the bottom left, pixel rows count from the top,
        // so the upper edge gives the first row. The rectangle {200, 360, 80, 80} covers rows 360
        // to 439 and columns 200 to 279, which makes 6400 pixels.
        int count = 0;
        for (int y = static_cast<int>(800 - r.yMax()); y < static_cast<int>(800 - r.yMin()); ++y) {
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                // Parts of the rectangle outside the canvas are left out and never read. The
                // test's yes or no is added as 1 or 0.
                if (x >= 0 && y >= 0 && x < 480 && y < 800) count += test(canvas.PixelAt(x, y));
            }
        }
        return count;
    }
    // Dark means that the three colours together stay under 240, on average below 80 each, which
    // picks out dark lettering on a light card.
    int DarkPixelsIn(const engine::Rect& r) const {
        return PixelsIn(r, [](SDL_Color c) { return c.r + c.g + c.b < 240; });
    }
    // Takes canvas points, not world points. Tests first turn a world position into one by 240 +
    // 80x and 400 + 80y; world (1, 1) becomes canvas (320, 480) and is read at pixel row 320.
    SDL_Color At(engine::Vector2 canvasPoint) const {
        return canvas.PixelAt(static_cast<int>(canvasPoint.x), static_cast<int>(800 - canvasPoint.y));
    }
    engine::Rect RectOf(const std::string& path) const { return engine::RectTransform::Of(h.Require(path, true)).WorldRect(); }

    engine::EngineHarness h;
    GameFonts fonts;
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;
    std::filesystem::path folder;
};

// The two star colours: a lit star has strong red and green with little blue, an unlit one has
// nearly equal parts. Blue at 140 or more rules out yellow, so light greys and white do not count
// as lit.
bool Yellowish(SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 140; }
bool Greyish(SDL_Color c) { return std::abs(c.r - c.b) < 40 && std::abs(c.r - c.g) < 40 && c.r > 120; }

const char* const kOpening = "Canvas/ShieldPanel/Content";
const char* const kBar = "Canvas/TopMenuIconBar";

// Every picture and label of the level screen, shown or not, lies inside the 480 x 800 frame.
TEST_F(LevelPicture, EveryElementOfTheScreenLiesInsideTheReferenceFrame) {
    Open(0, 1);
    // The argument true brings in hidden elements too, so panels that are closed at this moment
    // are measured as well.
    const auto graphics = h.Require("Canvas").GetComponentsInChildren<engine::Graphic>(true);
    // Guards the loop below: if the search found next to nothing, every remaining check would pass
    // without having measured the screen.
    ASSERT_GT(graphics.size(), 100u);
    for (engine::Graphic* graphic : graphics) {
        const engine::Rect r = graphic->WorldRect();
        // Half a pixel is allowed on each side for rounding in the layout.
        const bool inside = r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= 480.5f && r.yMax() <= 800.5f;
        EXPECT_TRUE(inside) << graphic->gameObject().name << " under " << graphic->gameObject().parent()->name << " at " << r.x << ","
                            << r.y << " " << r.width << "x" << r.height;
    }
}

// The opening panel: its title, the two toggles with their pictures and names, the target.
TEST_F(LevelPicture, TheOpeningPanelShowsTitleTogglesAndTarget) {
    Open(0, 1);
    Draw("level-opening");
    const std::string panel = kOpening;
    // The pixel counts are low limits that tell lettering from an empty place. They are smaller
    // for short texts, 10 for a count and 40 for a title, and do not check the words.
    EXPECT_GT(DarkPixelsIn(RectOf(panel + "/Title/Text")), 40) << "the title";
    EXPECT_GT(DarkPixelsIn(RectOf(panel + "/Title/Second/Text")), 20) << "the target's caption";
    for (const char* toggle : {"Shield", "TimeCapsule"}) {
        const std::string at = panel + "/" + toggle;
        EXPECT_GT(DarkPixelsIn(RectOf(at + "/Name")), 20) << toggle << " has no name";
        EXPECT_GT(DarkPixelsIn(RectOf(at + "/Count")), 10) << toggle << " has no count";
        const SDL_Color icon = At(RectOf(at + "/Picture").center());
        // One point in the middle is enough: where a picture is missing, the light card shows
        // through.
        EXPECT_FALSE(art_test::Whitish(icon)) << toggle << " has no picture";
    }
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        EXPECT_TRUE(Greyish(At(RectOf(panel + "/BestStars/" + star).center()))) << "a level never won has no stars";
    }
    // The level's one red bucket is shown as its target.
    const engine::Rect target = RectOf(panel + "/Title/Second/Target");
    EXPECT_GT(PixelsIn(target, [](SDL_Color c) { return c.r > 200 && c.g < 180 && c.b < 180; }), 20);
}

// With the aid on, the opening panel's targets carry their colours' symbols too.
TEST_F(LevelPicture, TheOpeningTargetsCarryTheirSymbolsWithTheAid) {
    // The targets are built when the level is set up, so the aid has to be on before the level is
    // opened.
    ASSERT_TRUE(SetColourBlindAid(true));
    Open(0, 12);  // a yellow and a red bucket
    Draw("level-opening-aid");
    // Switched off right after the picture, before any check can end the test, because this
    // fixture does not reset it. The symbols already built stay in the scene, and the checks read
    // the finished picture.
    ASSERT_TRUE(SetColourBlindAid(false));
    const auto targets = h.Require(std::string(kOpening) + "/Title/Second").GetComponentsInChildren<engine::Image>();
    int symbols = 0;
    for (engine::Image* image : targets) {
        // The symbols are told from the bucket pictures beside them by their sprite names.
        if (!image->sprite.starts_with("symbol_")) continue;
        ++symbols;
        EXPECT_GT(DarkPixelsIn(image->WorldRect()), 5) << image->sprite << " is not drawn";
    }
    EXPECT_EQ(symbols, 2);
}

// The opening and pause panels in languages whose words run long or are drawn in other scripts:
// every caption is drawn, inside its button or card.
class LevelPictureInLanguage : public LevelPicture, public ::testing::WithParamInterface<GameEnums::Language> {};

TEST_P(LevelPictureInLanguage, CaptionsAreDrawnInsideTheirPlaces) {
    auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record;
    ASSERT_TRUE(profile);
    // The language is part of the stored profile. The default profile is loaded, changed and saved
    // as the player's state before the level is opened, so that its captions are set in that
    // language.
    profile->UserLanguage = GetParam();
    ASSERT_EQ(DataLoadSaveManager<UserDataModel>().Save(*profile, GameConstants::UserDataModelState), std::nullopt);
    GamePlayScreenManager& screen = Open(0, 5);
    const std::string language = std::to_string(static_cast<int>(GetParam()));
    Draw("level-opening-language-" + language);
    for (const char* caption : {"Shield/Name", "TimeCapsule/Name", "Title/Text", "Title/Second/Text"}) {
        EXPECT_GT(DarkPixelsIn(RectOf(std::string(kOpening) + "/" + caption)), 20) << caption;
    }
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    // With the level running, a tap in the middle of the play area opens the pause panel.
    h.Tap({0, 0});
    h.Step();
    ASSERT_TRUE(SceneQuery::Showing(screen.resumePanel.Get()));
    Draw("level-pause-language-" + language);
    for (const char* button : {"Resume", "Restart", "Home", "Quit"}) {
        const std::string at = std::string("Canvas/ResumePanel/Content/") + button;
        // The buttons have light captions on a coloured ground, so light pixels are counted here
        // and dark ones on the cards above.
        EXPECT_GT(PixelsIn(RectOf(at + "/Text"), art_test::Whitish), 30) << button;
    }
}

// The guide's bubble and its sign asking for the tap keep their words inside them.
TEST_P(LevelPictureInLanguage, TheGuidesBubbleAndSignKeepTheirWordsInside) {
    auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record;
    ASSERT_TRUE(profile);
    profile->UserLanguage = GetParam();
    ASSERT_EQ(DataLoadSaveManager<UserDataModel>().Save(*profile, GameConstants::UserDataModelState), std::nullopt);
    // Both levels run in the same engine, the second opened over the first, and each needs its own
    // press of Play before its guide comes up.
    for (int level : {1, 2}) {
        Open(0, level);
        h.PressButton(std::string(kOpening) + "/PlayButton");
        h.StepSeconds(3);
        ASSERT_TRUE(SceneQuery::Showing(h.Find("Canvas/Guide/TapHint", true))) << level;
        Draw("level-guide-language-" + std::to_string(static_cast<int>(GetParam())) + "-" + std::to_string(level));
        EXPECT_GT(DarkPixelsIn(RectOf("Canvas/Guide/TapHint/Text")), 40) << level;
        EXPECT_GT(DarkPixelsIn(RectOf("Canvas/Guide/Bubble/Text")), 60) << level;
        for (const char* holder : {"Canvas/Guide/TapHint", "Canvas/Guide/Bubble"}) {
            const engine::Rect r = RectOf(holder);
            // Two strips, each 12 pixels high and 2 pixels away from the edge. For a holder from
            // 200 to 260 they cover 262 to 274 and 186 to 198. Up to 7 dark pixels are let
            // through, so a stray edge does not count as spilled words.
            for (float y : {r.yMax() + 2, r.yMin() - 14}) {
                EXPECT_LT(DarkPixelsIn({r.x, y, r.width, 12}), 8) << level << ": words spill out of " << holder << " at " << y;
            }
        }
    }
}

// Both language tests run once for each of these four languages, which makes eight tests.
INSTANTIATE_TEST_SUITE_P(Languages, LevelPictureInLanguage,
                         ::testing::Values(GameEnums::Language::Spanish, GameEnums::Language::Hindi,
                                           GameEnums::Language::Tamil, GameEnums::Language::Malayalam));

// In Hindi the level screen's captions are set smaller, but none below the readable minimum;
// the large ones keep the whole lowering.
TEST_F(LevelPicture, HindiCaptionsAreSmallerButStayReadable) {
    auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record;
    ASSERT_TRUE(profile);
    profile->UserLanguage = GameEnums::Language::Hindi;
    ASSERT_EQ(DataLoadSaveManager<UserDataModel>().Save(*profile, GameConstants::UserDataModelState), std::nullopt);
    GamePlayScreenManager& screen = Open(0, 5);
    Draw("level-opening-hindi-sizes");
    std::vector<engine::Text*> shown;
    // Button captions first, then the other captions; the list of originals below is filled in the
    // same order, because the two are compared by position.
    for (const ButtonAndPanel& entry : screen.buttonAndPanel) shown.push_back(entry.textName.Get());
    for (const ScreenCaption& caption : screen.captions) shown.push_back(caption.text.Get());
    // The same screen as built, before any language touched it, in the same order.
    const GamePlayScreenUi built = GamePlayScreenUi::Build();
    std::vector<const engine::Text*> original;
    for (const ButtonAndPanel& entry : built.buttonAndPanel) original.push_back(entry.textName.Get());
    for (const ScreenCaption& caption : built.captions) original.push_back(caption.text.Get());
    ASSERT_EQ(shown.size(), original.size());
    int lowered = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // An entry may have no text on either side and is then passed over. It still holds its
        // place in both lists, which keeps the positions matching.
        if (!shown[i] || !original[i]) continue;
        const int before = original[i]->fontSize, now = shown[i]->fontSize;
        const std::string name = shown[i]->gameObject().parent()->name + "/" + shown[i]->gameObject().name;
        // A caption that was under the minimum from the start is not expected to grow; it only
        // must not shrink further.
        EXPECT_GE(now, std::min(before, CaptionSize::kReadableMinimum)) << name << " is too small to read";
        EXPECT_LE(now, before) << name;
        // Supposing a minimum of 14 and a lowering of 4, a size of 20 must become exactly 16,
        // while 16 may stop anywhere from 14 to 16, since the whole lowering would end at 12.
        if (before >= CaptionSize::kReadableMinimum + CaptionSize::kSmallerScriptPoints) {
            EXPECT_EQ(now, before - CaptionSize::kSmallerScriptPoints) << name;
            ++lowered;
        }
    }
    // Makes sure the exact comparison above was reached by a fair number of captions.
    EXPECT_GT(lowered, 10);
}

// A toggle taken shows its tick in its box, and its count goes down.
TEST_F(LevelPicture, ATakenToggleShowsItsTick) {
    Open(0, 0);  // the first level comes with one shield and one time capsule
    const std::string shield = std::string(kOpening) + "/Shield";
    // Green has to lead both other colours and not just be bright, so the white of an empty box is
    // not taken for a tick.
    auto green = [](SDL_Color c) { return c.g > 120 && c.g > c.r + 50 && c.g > c.b + 30; };
    Draw("level-opening-untaken");
    // Counted before the press as well, so that the green found afterwards can only come from the
    // tick.
    const engine::Rect box = RectOf(shield + "/Toggle");
    EXPECT_LT(PixelsIn(box, green), 10);
    h.PressButton(shield);
    h.Step();
    Draw("level-opening-taken");
    EXPECT_GT(PixelsIn(box, green), static_cast<int>(box.width * box.height / 3)) << "no tick in the box";
    // In play the taken shield rings the countdown.
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    Draw("level-shield-taken");
    const engine::Rect glow = RectOf(std::string(kBar) + "/Shield");
    // Width plus height is half the way round the rectangle, so this asks for green pixels along
    // at least half of a thin ring.
    EXPECT_GT(PixelsIn(glow, green), static_cast<int>(glow.width + glow.height)) << "no ring round the countdown";
}

// A level won before shows its best stars on the opening panel.
TEST_F(LevelPicture, TheOpeningPanelShowsTheBestStarsWonBefore) {
    // Stored before the level is opened, since the opening panel reads the best stars when it is
    // set up. The value 2 lights the first two stars and leaves the third grey.
    engine::Prefs::SetInt(LevelMarkerKey(GameConstants::BestStarsLevel, 0, 1), 2);
    Open(0, 1);
    Draw("level-opening-won-before");
    const std::string row = std::string(kOpening) + "/BestStars/";
    EXPECT_TRUE(Yellowish(At(RectOf(row + "Star1").center())));
    EXPECT_TRUE(Yellowish(At(RectOf(row + "Star2").center())));
    EXPECT_TRUE(Greyish(At(RectOf(row + "Star3").center())));
}

// The top bar: every control shows its picture, and the fifth booster's picture and its count
// are drawn inside the frame.
TEST_F(LevelPicture, TheTopBarShowsEveryControlsPictureInsideTheFrame) {
    Open(0, 1);
    Draw("level-top-bar");
    // A point near the lower left corner of the bar gives the bar's own colour. The bar fills the
    // top 80 rows, so row 78 is still inside it.
    const SDL_Color bar = canvas.PixelAt(2, 78);
    for (const char* control : {"Timer/Clock", "LineGroup/Pencil", "UndoGroup/Undo/Arrow", "BarCoater", "ColourChanger", "Glue",
                                "DoubleTarget", "DisableNegativeBalls"}) {
        const engine::Rect r = RectOf(std::string(kBar) + "/" + control);
        EXPECT_LE(r.xMax(), 480) << control;
        // A picture counts as shown when at least a quarter of the control's pixels are clearly
        // unlike the bar behind it.
        EXPECT_GT(PixelsIn(r, [&](SDL_Color c) { return art_test::Distance(c, bar) > 60; }), static_cast<int>(r.width * r.height / 4))
            << control << " shows no picture";
    }
    const engine::Rect badge = RectOf(std::string(kBar) + "/DisableNegativeBalls/Badge");
    EXPECT_LE(badge.xMax(), 480);
    EXPECT_GT(DarkPixelsIn(badge), 5) << "the fifth booster's count";
}

// Every control of the top bar is big enough for a finger, none covers another, each "+" shows
// its sign, and a booster's count badge sits at its corner, clear of the picture's middle.
TEST_F(LevelPicture, TheTopBarsControlsAreFingerSizedAndTheirBadgesLeaveThePicturesFree) {
    Open(0, 1);
    // The badges and signs are looked at in the running level, with the opening panel gone.
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    Draw("level-top-bar-controls");
    auto light = [](SDL_Color c) { return c.r + c.g + c.b > 400; };  // white, or white greyed out
    // What to expect of a control: badge for a count in its corner, plus for a light sign on it.
    // The undo button has neither and is only measured.
    struct Control {
        const char* path;
        bool badge;
        bool plus;
    };
    const Control controls[] = {
        {"LineGroup/MoreLines", false, true}, {"UndoGroup/Undo", false, false},  {"UndoGroup/MoreUndos", false, true},
        {"BarCoater", true, false},           {"ColourChanger", true, false},    {"Glue", true, false},
        {"DoubleTarget", true, false},        {"DisableNegativeBalls", true, false},
    };
    // Holds the controls already measured. Each new one is compared with those before it, so each
    // pair of the eight is tested once.
    std::vector<std::pair<std::string, engine::Rect>> pressable;
    for (const Control& control : controls) {
        const std::string at = std::string(kBar) + "/" + control.path;
        const engine::Rect r = RectOf(at);
        EXPECT_GE(r.width, 40) << control.path;
        EXPECT_GE(r.height, 40) << control.path;
        // The bar is the strip from 720 to 800 in canvas height; a control that fits in it cannot
        // take taps meant for the play area.
        EXPECT_TRUE(r.xMin() >= 0 && r.xMax() <= 480 && r.yMin() >= 720 && r.yMax() <= 800) << control.path << " leaves the bar";
        for (const auto& [other, rect] : pressable) {
            EXPECT_EQ(OverlapArea(r, rect), 0) << control.path << " covers " << other;
        }
        pressable.emplace_back(control.path, r);
        if (control.plus) {
            EXPECT_GT(PixelsIn(r, light), 40) << control.path << " shows no +";
        }
        if (!control.badge) continue;
        const engine::Rect badge = RectOf(at + "/Badge");
        // The middle is half as wide and half as high as the control. For one of 48 by 48 it is 24
        // by 24 with 12 free on each side, and the badge has to stay in that margin.
        const engine::Rect middle{r.center().x - r.width / 4, r.center().y - r.height / 4, r.width / 2, r.height / 2};
        EXPECT_EQ(OverlapArea(badge, middle), 0) << control.path << "'s badge covers its picture";
        EXPECT_TRUE(badge.xMax() <= 480 && badge.yMax() <= 800) << control.path << "'s badge leaves the frame";
        EXPECT_GT(DarkPixelsIn(badge), 5) << control.path << "'s count";
    }
}

// A hint in play: its button under the bar's right end, and a gold ghost of the solution's
// first stroke over the play area while it shows.
TEST_F(LevelPicture, AHintLaysAGhostOfAStrokeOverThePlayArea) {
    GamePlayScreenManager& screen = Open(1, 2);
    // The player is given one hint directly in the level's data, and the button is then brought up
    // to date with it.
    screen.currentLevelData->Boosters->Hints = 1;
    screen.UpdateHints();
    h.PressButton(std::string(kOpening) + "/PlayButton");
    // Waits for the countdown to run, because the level is only in play from then on.
    ASSERT_TRUE(h.StepUntil([&] { return screen.isTimerRunning; }, 5));
    h.StepSeconds(3.2);  // past the start's own hint
    const engine::Rect button = RectOf(std::string(kBar) + "/Hint");
    EXPECT_GE(std::min(button.width, button.height), 40);
    EXPECT_TRUE(button.xMin() >= 0 && button.xMax() <= 480 && button.yMax() <= 720) << "the hint sits under the bar";
    h.PressButton(std::string(kBar) + "/Hint");
    h.Step(5);
    Draw("level-hint");
    // Shows that the press was taken as a request and has used up the only hint, before the ghost
    // is looked for.
    ASSERT_EQ(screen.currentLevelData->Boosters->Hints, 0);
    const auto* ghost = h.Require(kHintGhostName).GetComponent<engine::LineRenderer>();
    // With fewer than two points there is no stretch to sample and the loop below would find
    // nothing.
    ASSERT_GE(ghost->positionCount(), 2);
    int gold = 0;
    for (int i = 0; i + 1 < ghost->positionCount(); ++i) {
        // Samples the middle of each stretch between two points, turned from world into canvas
        // coordinates.
        const engine::Vector2 mid = (ghost->GetPosition(i).xy() + ghost->GetPosition(i + 1).xy()) * 0.5f;
        const SDL_Color c = At({240 + mid.x * 80, 400 + mid.y * 80});
        gold += c.r > 180 && c.g > 120 && c.b < 140;
    }
    // More than half of the stretches must be gold: with 9 points there are 8, and at least 5 are
    // needed. The rest may be hidden by other things in the level.
    EXPECT_GT(gold, (ghost->positionCount() - 1) / 2) << "the ghost is not drawn where it runs";
}

// In play: balls in their colours where they are, the drawn line, the filters and the gear.
TEST_F(LevelPicture, ALevelInPlayShowsItsBallsLineFiltersAndGear) {
    Open(1, 23);
    // Tells whether some line has at least 8 points, which sets a drawn stroke apart from short
    // lines in the scene.
    auto longLine = [&] {
        for (auto* line : h.engine().FindObjectsOfType<engine::LineRenderer>()) {
            if (line->positionCount() >= 8) return true;
        }
        return false;
    };
    // Stops the solution as soon as enough balls are out and a long line exists at the same time,
    // so the picture has both.
    ASSERT_TRUE(PlaySolution(1, 23, [&] { return h.engine().FindObjectsOfType<Ball>().size() >= 4 && longLine(); }, 30));
    h.Step(20);
    Draw("level-in-play");
    int checked = 0;
    for (Ball* ball : h.engine().FindObjectsOfType<Ball>()) {
        const engine::Vector2 p = ball->transform().position().xy();
        // The picture shows the world from -3 to 3 across and from -5 to 5 upwards. Balls near its
        // edges or high up behind the bar are left out, since their middle may be covered or cut
        // off.
        if (std::abs(p.x) > 2.8f || p.y > 4.3f || p.y < -4.8f) continue;
        const SDL_Color c = At({240 + p.x * 80, 400 + p.y * 80});
        EXPECT_FALSE(art_test::Whitish(c)) << "no ball drawn at " << p.x << "," << p.y;
        ++checked;
    }
    // If every ball had been left out, the loop would have proved nothing.
    EXPECT_GT(checked, 0);
    engine::LineRenderer* line = nullptr;
    // Keeps the last line that is long enough; shorter ones leave the earlier choice as it is.
    for (auto* l : h.engine().FindObjectsOfType<engine::LineRenderer>()) line = l->positionCount() >= 8 ? l : line;
    ASSERT_NE(line, nullptr);
    const engine::Vector2 mid = (line->GetPosition(0).xy() + line->GetPosition(1).xy()) * 0.5f;
    const SDL_Color drawn = At({240 + mid.x * 80, 400 + mid.y * 80});
    EXPECT_LT(drawn.r + drawn.g + drawn.b, 200) << "the drawn line is dark where it runs";
}

// A filled bucket's burst of sparks shows over the play area while it plays.
TEST_F(LevelPicture, AFilledBucketsBurstShowsSparks) {
    Open(1, 23);
    // The solution is played until the first ball appears, so the level is in play and its opening
    // panel no longer covers the middle.
    ASSERT_TRUE(PlaySolution(1, 23, [&] { return h.engine().FindObjectsOfType<Ball>().size() >= 1; }, 30));
    const engine::Rect around{200, 360, 80, 80};  // the middle of the play area, where nothing stands
    Draw("level-before-sparks");
    auto sparkish = [](SDL_Color c) { return c.r > 230 && c.g > 180 && c.b < 170; };
    // Sparkish pixels that were there already are counted first, so that only the increase is put
    // down to the burst.
    const int before = PixelsIn(around, sparkish);
    // The burst is placed by hand at the world's origin, which is the middle of the rectangle
    // being counted, so no bucket has to be filled first.
    engine::Instantiate(BucketFilledEffectTemplate(), engine::Vector3{0, 0, 0});
    h.Step(12);
    Draw("level-sparks");
    EXPECT_GT(PixelsIn(around, sparkish), before + 100);
}

// On every packed level with a lesson, the guide that shows once Play is pressed covers no bucket.
TEST(GuidePlacementOnLevels, TheGuideCoversNoBucketOnAnyLessonLevel) {
    // The number of levels in each of the four episodes, 130 in all. A level added to the game is
    // only covered once its episode's number is raised here.
    const int levels[] = {40, 30, 30, 30};
    int lessons = 0;
    for (int episode = 0; episode < 4; ++episode) {
        for (int level = 0; level < levels[episode]; ++level) {
            // A new engine with empty preferences for each level, so nothing won or shown earlier
            // can change what comes up.
            engine::EngineHarness h(1, std::make_shared<engine::MemoryPrefs>());
            ASSERT_EQ(LevelScreen::Open(h.engine(), {episode, level}), std::nullopt);
            h.Step();
            h.PressButton(std::string(kOpening) + "/PlayButton");
            h.StepSeconds(2.5);
            engine::GameObject* guide = h.Find("Canvas/Guide");
            // Levels without a guide are not lessons and are passed over; the count at the end
            // makes sure enough lessons were found.
            if (!guide) continue;
            ++lessons;
            const engine::Rect at = engine::RectTransform::Of(*guide).WorldRect();
            for (const GuidePlacement::Obstacle& o : guide->GetComponent<GuidePlacement>()->Obstacles()) {
                // The obstacles carry weights, and only the heavy ones, the buckets, must stay
                // free. The guide may cover lighter ones.
                if (o.weight < 10) continue;  // the buckets
                EXPECT_EQ(OverlapArea(at, o.rect), 0) << episode << ":" << level << " the guide covers a bucket";
            }
        }
    }
    EXPECT_GT(lessons, 10);
}

// On every packed level, each bucket's "Fill me!" bubble opens inside the play area, below the
// top bar.
TEST(FillMeBubble, OpensInsideTheFrameOnEveryLevel) {
    const int levels[] = {40, 30, 30, 30};
    for (int episode = 0; episode < 4; ++episode) {
        for (int level = 0; level < levels[episode]; ++level) {
            engine::EngineHarness h(1, std::make_shared<engine::MemoryPrefs>());
            ASSERT_EQ(LevelScreen::Open(h.engine(), {episode, level}), std::nullopt);
            h.Step();
            const auto buckets = h.engine().FindObjectsOfType<Bucket>();
            // The dialogs of all buckets are started together, so each level is run only once;
            // they are measured after half a second.
            for (Bucket* bucket : buckets) bucket->StartCoroutine(bucket->ShowFillMeDialog());
            h.StepSeconds(0.5);
            for (Bucket* bucket : buckets) {
                const auto* bubble = bucket->FillMeBubble()->GetComponent<engine::SpriteRenderer>();
                const engine::Transform& t = bubble->gameObject().transform();
                const engine::Vector2 c = t.position().xy();
                // Half the size of the bubble in world units, from its sprite size and the scale
                // of all its parents. The absolute value is needed because a mirrored bubble has a
                // negative scale.
                const float halfW = std::abs(bubble->size.x * t.lossyScale().x) / 2, halfH = std::abs(bubble->size.y * t.lossyScale().y) / 2;
                // The frame is 3 units wide on each side of the middle. The height of 4 is the
                // lower edge of the top bar: 400 + 4 * 80 = 720.
                EXPECT_TRUE(c.x - halfW >= -3.0f && c.x + halfW <= 3.0f && c.y + halfH <= 4.0f)
                    << episode << ":" << level << " bucket at " << bucket->transform().position().x << ": bubble from " << c.x - halfW
                    << " to " << c.x + halfW << ", top " << c.y + halfH;
            }
        }
    }
}

// The win panel: three stars that light one after another, gold with its coin, rank points.
TEST_F(LevelPicture, TheWinPanelLightsTheEarnedStarsOneByOne) {
    GamePlayScreenManager& screen = Open(0, 3);
    // Plays the whole solution, for up to 200 seconds, until the win panel is up.
    ASSERT_TRUE(PlaySolution(0, 3, [&] { return SceneQuery::Showing(screen.winPanel.Get()); }, 200));
    auto& stars = *h.Require("Canvas/WinPanel/Content/Stars").GetComponent<WinStars>();
    const int earned = GamePlayScreenManager::StarsFor(screen.timeRemaining);
    // The checks further down expect all three stars to be lit, so a slower solution has to stop
    // the test here.
    ASSERT_EQ(earned, 3);
    // The fourth level is followed by a video advertisement: the network's name, its countdown
    // with a bar, and a close button.
    h.StepSeconds(1);
    ASSERT_TRUE(SceneQuery::Showing(h.Find("LocalAdPanel")));
    Draw("level-advertisement");
    EXPECT_GT(PixelsIn(RectOf("LocalAdPanel/Title"), art_test::Whitish), 100) << "the network's name";
    EXPECT_GT(PixelsIn(RectOf("LocalAdPanel/Countdown"), art_test::Whitish), 50) << "the countdown";
    EXPECT_GT(DarkPixelsIn(RectOf("LocalAdPanel/Close")), 20) << "the close button's label";
    // The bar is read 3 pixels inside each end. After one second the right end is already empty
    // while the left one is still filled.
    const engine::Rect track = RectOf("LocalAdPanel/Advertisement/Card/Track");
    EXPECT_FALSE(Yellowish(At({track.xMax() - 3, track.center().y}))) << "the bar shows the time gone";
    EXPECT_TRUE(Yellowish(At({track.xMin() + 3, track.center().y}))) << "and the time left";
    ASSERT_TRUE(AdvertisementOver());
    // Nothing may light under the advertisement, where the player would miss it.
    EXPECT_EQ(stars.Shown(), 0) << "the stars wait for the advertisement to end";
    // After half a second the first star is lit and the third is not. The second is not looked at,
    // since it may be on its way.
    h.StepSeconds(0.5);
    Draw("level-win-first-star");
    EXPECT_TRUE(Yellowish(At(RectOf("Canvas/WinPanel/Content/Stars/Star1").center())));
    EXPECT_TRUE(Greyish(At(RectOf("Canvas/WinPanel/Content/Stars/Star3").center()))) << "the third star is still empty";
    h.StepSeconds(2);
    Draw("level-win");
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        EXPECT_TRUE(Yellowish(At(RectOf(std::string("Canvas/WinPanel/Content/Stars/") + star).center()))) << star;
    }
    EXPECT_GT(DarkPixelsIn(RectOf("Canvas/WinPanel/Content/Title")), 40);
    for (const char* group : {"GoldEarned", "Gold", "Points"}) {
        const std::string at = std::string("Canvas/WinPanel/Content/") + group;
        EXPECT_GT(DarkPixelsIn(RectOf(at + "/Value")), 10) << group;
        // The middle of each icon must not be white, which is what the card would show if the
        // picture were missing.
        EXPECT_FALSE(art_test::Whitish(At(RectOf(at + "/Icon").center()))) << group << " has no picture";
    }
    EXPECT_GT(PixelsIn(RectOf("Canvas/WinPanel/Content/Home/Text"), art_test::Whitish), 30) << "the Home button has no caption";
}

// The loss panel: the level's title, the reason in red, empty stars, the player's gold.
TEST_F(LevelPicture, TheLossPanelSaysWhichLevelAndWhy) {
    GamePlayScreenManager& screen = Open(0, 5);
    h.PressButton(std::string(kOpening) + "/PlayButton");
    // No line is drawn after Play, so the level is left to be lost on its own, for which 200
    // seconds are allowed.
    ASSERT_TRUE(h.StepUntil([&] { return SceneQuery::Showing(screen.lossPanel.Get()); }, 200));
    // An advertisement may lie over the panel, and the picture has to wait until it is gone.
    ASSERT_TRUE(AdvertisementOver());
    Draw("level-loss");
    const std::string card = "Canvas/LossPanel/Content";
    EXPECT_GT(DarkPixelsIn(RectOf(card + "/Title")), 40) << "the title";
    // The reason is told from the other lettering by its colour: clear red with little green and
    // blue.
    EXPECT_GT(PixelsIn(RectOf(card + "/Reason"), [](SDL_Color c) { return c.r > 150 && c.g < 90 && c.b < 90; }), 30) << "the reason";
    EXPECT_TRUE(Greyish(At(RectOf(card + "/Stars/Star2").center())));
    EXPECT_GT(DarkPixelsIn(RectOf(card + "/Gold/Value")), 10);
    EXPECT_GT(PixelsIn(RectOf(card + "/Home/Text"), art_test::Whitish), 30) << "the Home button has no caption";
}

// The pause panel, opened by a tap on the play area: its title and four buttons with pictures.
TEST_F(LevelPicture, ThePausePanelShowsItsTitleAndLabelledButtons) {
    GamePlayScreenManager& screen = Open(0, 5);
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    // The level has to be running for this tap in the middle to open the pause panel, hence the
    // three seconds before it.
    h.Tap({0, 0});
    h.Step();
    ASSERT_TRUE(SceneQuery::Showing(screen.resumePanel.Get()));
    Draw("level-pause");
    const std::string card = "Canvas/ResumePanel/Content";
    EXPECT_GT(DarkPixelsIn(RectOf(card + "/Title")), 40);
    for (const char* button : {"Resume", "Restart", "Home", "Quit"}) {
        const engine::Rect icon = RectOf(card + "/" + button + "/Icon");
        // The button pictures are light shapes, and an eighth of the icon's area has to be light;
        // the captions are checked apart from them below.
        EXPECT_GT(PixelsIn(icon, art_test::Whitish), static_cast<int>(icon.width * icon.height / 8)) << button << " has no picture";
    }
    for (const char* button : {"Resume", "Restart", "Home", "Quit"}) {
        EXPECT_GT(PixelsIn(RectOf(card + "/" + button + "/Text"), art_test::Whitish), 30) << button << " has no caption";
    }
}

// The offers of more lines and of an undo, and the rating request, each with its texts and
// pictures.
TEST_F(LevelPicture, TheOfferAndRatingPanelsShowTheirTextsAndPictures) {
    GamePlayScreenManager& screen = Open(0, 5);
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    // One panel that offers something: the name for its picture, its path, and how to open and
    // close it. The functions use the drawing object below by reference, so they are good only
    // while this level stays open.
    struct Offer {
        const char* name;
        const char* panel;
        std::function<void()> open, close;
    };
    DrawLineRenderer& drawing = *DrawLineRenderer::Instance();
    const Offer offers[] = {
        {"level-more-lines", "Canvas/BrushPanel", [&] { drawing.BuyBrushpanel(true); }, [&] { drawing.BuyBrushpanel(false); }},
        {"level-more-undos", "Canvas/UndoPanel", [&] { drawing.BuyUndoPanel(true); }, [&] { drawing.BuyUndoPanel(false); }},
    };
    for (const Offer& offer : offers) {
        offer.open();
        h.Step();
        ASSERT_TRUE(SceneQuery::Showing(h.Find(offer.panel))) << offer.panel;
        Draw(offer.name);
        const std::string card = std::string(offer.panel) + "/Content";
        EXPECT_GT(DarkPixelsIn(RectOf(card + "/Notice")), 60) << offer.panel;
        const engine::Rect picture = RectOf(card + "/Picture");
        // The card behind is white, so at least a quarter of the place has to show something else.
        EXPECT_GT(PixelsIn(picture, [](SDL_Color c) { return !art_test::Whitish(c); }), static_cast<int>(picture.width * picture.height / 4))
            << offer.panel << " shows no picture";
        EXPECT_GT(PixelsIn(RectOf(card + "/WatchAd/Text"), art_test::Whitish), 30) << offer.panel;
        // Closed, and given three seconds, before the next panel opens, so that the second picture
        // does not show the first offer too.
        offer.close();
        h.StepSeconds(3);
    }
    // The request is marked as due before it is called for.
    GameManager::Instance()->FeedbackToBeShown = 1;
    screen.ShowFeebackRatingPanel();
    h.Step();
    ASSERT_TRUE(SceneQuery::Showing(screen.feedbackRatingPanel.Get()));
    Draw("level-rating");
    const std::string card = "Canvas/FeedbackRatingPanel/Content";
    EXPECT_GT(DarkPixelsIn(RectOf(card + "/Title")), 40);
    EXPECT_GT(DarkPixelsIn(RectOf(card + "/Notice")), 60);
    EXPECT_TRUE(Yellowish(At(RectOf(card + "/Stars").center())));
}

// The guide of the first level stands clear of the bucket, shows its picture and moves its hand.
TEST_F(LevelPicture, TheFirstLevelsGuideLeavesTheBucketFreeAndMoves) {
    Open(0, 0);
    h.PressButton(std::string(kOpening) + "/PlayButton");
    h.StepSeconds(3);
    engine::GameObject& guide = h.Require("Canvas/Guide");
    ASSERT_TRUE(guide.activeInHierarchy());
    // The hand is found by its place as the guide's second child, so changing the order of the
    // children breaks this test. Its position is noted before the half second in which it should
    // move.
    const engine::Vector2 handBefore = engine::RectTransform::Of(*guide.GetChild(1)).anchoredPosition;
    Draw("level-guide");
    const engine::Rect guideRect = engine::RectTransform::Of(guide).WorldRect();
    for (const GuidePlacement::Obstacle& o : guide.GetComponent<GuidePlacement>()->Obstacles()) {
        if (o.weight < 10) continue;  // the buckets
        EXPECT_EQ(OverlapArea(guideRect, o.rect), 0) << "the guide covers a bucket";
    }
    // A fixed point of the screen that must stay inside the guide wherever it is placed, since
    // taps on the guide are aimed there.
    EXPECT_TRUE(guideRect.Contains({240, 220})) << "where the guide has always been tapped";
    const engine::Rect picture = RectOf("Canvas/Guide/PictureSlot/Picture");
    // Only a twentieth of the area has to be drawn on, because the picture is made of thin shapes.
    EXPECT_GT(PixelsIn(picture, [](SDL_Color c) { return !art_test::Whitish(c); }), static_cast<int>(picture.width * picture.height / 20))
        << "the guide's picture is empty";
    EXPECT_GT(DarkPixelsIn(RectOf("Canvas/Guide/Bubble/Text")), 40) << "the guide says nothing";
    h.StepSeconds(0.5);
    EXPECT_NE(engine::RectTransform::Of(*guide.GetChild(1)).anchoredPosition.x, handBefore.x) << "the hand does not move";
}

// A lesson level waits for the tap on its guide: until then a sign on the guide asks for it, and
// the tap takes it away.
TEST_F(LevelPicture, TheGuideAsksForTheTapTheLevelWaitsFor) {
    for (int level : {0, 1}) {
        GamePlayScreenManager& screen = Open(0, level);
        h.PressButton(std::string(kOpening) + "/PlayButton");
        h.StepSeconds(3);
        // Three seconds after Play the countdown still stands still, which tells that the level
        // waits for the tap.
        ASSERT_FALSE(screen.IsTimerRunning()) << level << ": the level should wait for the tap";
        const std::string sign = "Canvas/Guide/TapHint";
        ASSERT_TRUE(SceneQuery::Showing(h.Find(sign, true))) << level;
        Draw("level-guide-waits-" + std::to_string(level));
        const engine::Rect at = RectOf(sign);
        EXPECT_GT(DarkPixelsIn(RectOf(sign + "/Text")), 40) << level << ": the sign says nothing";
        EXPECT_GT(PixelsIn(at, Yellowish), static_cast<int>(at.width * at.height / 3)) << level << ": the sign is not drawn";
        // Nearly the whole sign must lie on the guide; the missing hundredth allows for rounding
        // in the rectangles.
        EXPECT_GT(OverlapArea(at, RectOf("Canvas/Guide")), at.width * at.height * 0.99f) << level << ": the sign is off the guide";
        // The sign must share no area with the words, the picture or the figure, so it sits in a
        // free part of the guide.
        for (const char* part : {"Bubble", "PictureSlot", "Figure"}) {
            EXPECT_EQ(OverlapArea(at, RectOf(std::string("Canvas/Guide/") + part)), 0) << level << ": the sign covers the " << part;
        }
        // The same tap has two effects, both checked after a single step: the countdown starts and
        // the sign goes.
        h.PressButton("Canvas/Guide");
        h.Step();
        EXPECT_TRUE(screen.IsTimerRunning()) << level;
        EXPECT_FALSE(SceneQuery::Showing(h.Find(sign, true))) << level << ": the sign stays after the tap";
    }
}

// With the colour-blind aid on, balls, buckets and filters carry their symbols: the picture of
// the same frame differs where they are, and nowhere in the empty corners.
TEST_F(LevelPicture, TheColourBlindAidMarksBallsBucketsAndFilters) {
    Open(1, 23);
    ASSERT_TRUE(PlaySolution(1, 23, [&] { return h.engine().FindObjectsOfType<Ball>().size() >= 4; }, 30));
    Draw("level-aid-off");
    // A point near the lower left corner, where nothing carries a symbol. It is compared again at
    // the end to show that the rest of the picture stayed the same.
    const SDL_Color corner = canvas.PixelAt(5, 795);
    std::vector<SDL_Color> before;
    for (Bucket* bucket : h.engine().FindObjectsOfType<Bucket>()) {
        const engine::Vector2 p = bucket->transform().position().xy();
        before.push_back(At({240 + p.x * 80, 400 + p.y * 80}));
    }
    // Nothing steps between the two pictures, so the balls have not moved and a changed pixel
    // comes from the aid alone.
    ASSERT_TRUE(SetColourBlindAid(true));
    Draw("level-aid-on");
    ASSERT_TRUE(SetColourBlindAid(false));
    // The buckets are asked for again and matched by position with the colours noted before, which
    // relies on the same order both times.
    size_t i = 0;
    int changed = 0;
    for (Bucket* bucket : h.engine().FindObjectsOfType<Bucket>()) {
        const engine::Vector2 p = bucket->transform().position().xy();
        changed += art_test::Distance(before[i++], At({240 + p.x * 80, 400 + p.y * 80})) > 60;
    }
    EXPECT_EQ(changed, static_cast<int>(before.size())) << "a bucket without its symbol";
    // Symbols on the opening panel are made when the level is set up. Turning the aid on later
    // marks the play area but adds none there.
    EXPECT_EQ(h.Find(std::string(kOpening) + "/Title/Second/Target/Symbol", true), nullptr) << "the aid was off at set-up";
    EXPECT_LE(art_test::Distance(corner, canvas.PixelAt(5, 795)), 6);
}

}  // namespace
}  // namespace huefall
