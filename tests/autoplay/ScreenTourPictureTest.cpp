/*
 * Drives fresh games to named screens with the real tour and checks the result by pixels, by
 * glyphs or by which objects show. Walk starts the game, walks it, draws it into a 480 x 800
 * canvas and saves a PNG. The helpers that measure letters use the canvas, fonts and renderer Walk
 * leaves behind, so Walk has to come first. The parameterised suites share this fixture and take
 * their stops from tables, while the layout test at the end needs only a started scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/ScreenTour.h"
#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Image.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "support/FlowFixture.h"
#include "support/PictureChecks.h"
#include "text/FontSlots.h"
#include "text/GameFonts.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {
namespace check = picture_check;
using Language = GameEnums::Language;

// Walks a fresh game to a screen with the real tour, draws it and keeps the PNG.
class ScreenTourPictureTest : public FlowFixture {
protected:
    void Walk(const std::string& screen, std::optional<Language> language = std::nullopt) {
        // Comes before Start(), so that the game starts from the state the tour needs for this
        // screen.
        ScreenTour::Prepare(screen, language);
        Start();
        ScreenTour walk(h_->engine(), screen, language);
        // An empty result is the success case, here and for SavePng below.
        ASSERT_EQ(walk.Walk(), std::nullopt);
        // The renderer is built on these fonts, so they are loaded before it draws.
        fonts_.Load();
        renderer_ = std::make_unique<SceneRenderer>(picture_.renderer(), fonts_, engine::Resources::AssetsDir() / "art");
        renderer_->Render(engine::DisplayList::Collect(h_->engine()));
        // A language is added to the name only when one was asked for, so pictures of one screen
        // in two languages do not overwrite each other. The terms screen without a language gives
        // tour-terms.png.
        const std::string name = "tour-" + screen + (language ? "-" + std::string(EnumName(*language)) : "");
        ASSERT_EQ(picture_.SavePng(check::Folder(dir_) / (name + ".png")), std::nullopt);
    }
    // Both the object and its Text are taken for granted: the component is dereferenced without a
    // check, so the path must name a label.
    engine::Text& TextAt(const std::string& path) const { return *h_->Require(path).GetComponent<engine::Text>(); }

    // Pixels inside the label's rect that change when its text is taken away: its letters.
    int Ink(engine::Text& label) {
        // Works by difference: the pixels are read as drawn, the scene is drawn again without this
        // one text, and the two are compared. Whatever lies behind the label is the same in both
        // and drops out.
        const SDL_Rect r = check::PixelRect(label);
        std::vector<SDL_Color> with;
        for (int y = r.y; y < r.y + r.h; ++y) {
            // Stored row by row, and the second loop must run in the same order, since with[i++]
            // pairs the pixels by position alone.
            for (int x = r.x; x < r.x + r.w; ++x) with.push_back(picture_.PixelAt(x, y));
        }
        // The label belongs to the live scene, so its text is kept and put back as soon as the
        // picture without it is drawn.
        const std::string text = label.text;
        label.text.clear();
        renderer_->Render(engine::DisplayList::Collect(h_->engine()));
        label.text = text;
        int changed = 0;
        size_t i = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            // Differences within the tolerance of 24 count as no change.
            for (int x = r.x; x < r.x + r.w; ++x) changed += !check::Near(with[i++], picture_.PixelAt(x, y), 24);
        }
        // Brings the letters back onto the canvas, so that later checks of the same test see the
        // complete screen.
        renderer_->Render(engine::DisplayList::Collect(h_->engine()));
        return changed;
    }

    // The label's letters are drawn, and none of them as the font's missing-glyph box.
    void ExpectWritten(const std::string& path) {
        engine::Text& label = TextAt(path);
        EXPECT_FALSE(label.text.empty()) << path;
        // Asks for more than 20 changed pixels, so that a few stray ones do not pass for letters.
        EXPECT_GT(Ink(label), 20) << path << " shows no letters";
        // A missing-glyph box leaves ink as well, so the pixel count alone could not tell it from
        // a letter.
        EXPECT_EQ(check::MissingGlyphs(fonts_, label), 0) << path << " \"" << label.text << "\" has characters its font lacks";
    }

    GameFonts fonts_;
    OffscreenCanvas picture_{480, 800};
    // Null until Walk has built it, so Ink may be used only after Walk. Declared after the fonts
    // and the canvas it is built on, it is destroyed before them.
    std::unique_ptr<SceneRenderer> renderer_;
};

// One row of the table below: a tour stop, with the labels and the one picture to look for in its
// drawing.
struct StartStop {
    const char* screen;
    std::vector<std::string> written;  // labels whose letters must show
    const char* picture;               // an image whose own picture must be drawn, not its stand-in colour
    SDL_Color pictureColour;           // a colour of that picture only
    int pixels;                        // at least this many of it
};

// The fixture is already a test class, so only the parameter interface is added to it, which
// supplies GetParam.
class StartScreenPictureTest : public ScreenTourPictureTest, public ::testing::WithParamInterface<StartStop> {};

TEST_P(StartScreenPictureTest, ItsTextsAndPicturesAreDrawn) {
    const StartStop& stop = GetParam();
    Walk(stop.screen);
    for (const std::string& path : stop.written) ExpectWritten(path);
    const auto* image = h_->Require(stop.picture).GetComponent<engine::Image>();
    const SDL_Rect r = check::PixelRect(*image);
    // The count must exceed the number in the table: for the terms stop 2000 matching pixels fail
    // and 2001 pass.
    EXPECT_GT(check::PixelsOf(picture_, r, stop.pictureColour, 30), stop.pixels) << stop.picture << " is not drawn with its picture";
}

const std::string kIndian = "Canvas/LanguagePanel/IndianLanguages/";

INSTANTIATE_TEST_SUITE_P(
    Stops, StartScreenPictureTest,
    ::testing::Values(
        StartStop{"terms",
                  {"Canvas/TermsPanel/Title/Text", "Canvas/TermsPanel/TermsText", "Canvas/TermsPanel/ServiceText",
                   "Canvas/TermsPanel/Agree/Text", "Canvas/TermsPanel/Disagree/Text", "Canvas/TermsPanel/PrivacyPolicy/Text"},
                  "Canvas/TermsPanel", {236, 156, 166, 255}, 2000},
        StartStop{"language-india",
                  {kIndian + "Title/Text", kIndian + "Hindi/Text", kIndian + "Telugu/Text", kIndian + "Tamil/Text",
                   kIndian + "Kannada/Text", kIndian + "Bengali/Text", kIndian + "Malayalam/Text", kIndian + "Marathi/Text",
                   kIndian + "Gujrati/Text", kIndian + "English/Text"},
                  "Canvas/LanguagePanel", {236, 156, 166, 255}, 2000},
        StartStop{"greeting", {"Canvas/StartScreen/Greeting", "Canvas/StartScreen/Title/Text"},
                  "Canvas/StartScreen/HelpCharacterPanel/HelpCharacter", {79, 134, 232, 255}, 3000}),
    [](const auto& info) {
        // GoogleTest does not accept a dash in a parameter name, so "language-india" becomes
        // "languageindia".
        std::string name = info.param.screen;
        std::erase(name, '-');
        return name;
    });

class LanguageMainScreenTest : public ScreenTourPictureTest, public ::testing::WithParamInterface<Language> {};

// Chosen on the language panel of a first start, the language writes the whole main screen.
TEST_P(LanguageMainScreenTest, EveryLabelIsInTheLanguagesScript) {
    Walk("main", GetParam());
    EXPECT_EQ(LocalisationSystem::language, GetParam());
    for (const char* path : {"Canvas/PlayButton/Text", "Canvas/MapButton/Text", "Canvas/TopBar/SettingsButton/Text", "Canvas/TopBar/ShopButton/Text"}) {
        ExpectWritten(path);
        // The characters alone do not settle the script: Hindi is kept in a legacy encoding made
        // of Latin characters, such as "[ksysa" for the play button, and reads as Hindi only in
        // its own font.
        EXPECT_EQ(FontSlots::Find(TextAt(path).font), FontSlots::ForLanguage(GetParam())) << path;
    }
    EXPECT_NE(TextAt("Canvas/PlayButton/Text").text, "Play");
    // With false the search leaves out inactive objects, so this covers the labels of the main
    // screen itself and not those of closed panels.
    for (engine::Text* label : h_->Require("Canvas").GetComponentsInChildren<engine::Text>(false)) {
        EXPECT_EQ(check::MissingGlyphs(fonts_, *label), 0) << label->gameObject().name << " \"" << label->text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageMainScreenTest, ::testing::Values(Language::Hindi, Language::Tamil),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

struct MainScreenStop {
    const char* screen;
    std::string shown;  // what the stop is a picture of
    std::vector<std::string> hidden;  // what it must not show
};

class MainScreenStopTest : public ScreenTourPictureTest, public ::testing::WithParamInterface<MainScreenStop> {};

// The tour presses its way on the main screen to what each stop names, and nothing else.
TEST_P(MainScreenStopTest, ShowsWhatItNames) {
    Walk(GetParam().screen);
    // The panels open over the main screen without a change of scene, so this holds for the plain
    // "main" stop and for every panel stop alike.
    EXPECT_EQ(Scene(), GameConstants::MainScreen);
    EXPECT_TRUE(Showing(GetParam().shown)) << GetParam().shown;
    // With an empty list, as for "levels", nothing is checked here.
    for (const std::string& path : GetParam().hidden) EXPECT_FALSE(Showing(path)) << path;
}

const std::string kTabs = "Canvas/ShopPanel/Card/Tabs/";

// Each shop stop names its own tab as shown and the other two as hidden, so a tour that stopped at
// the wrong tab fails twice. "themes" is a panel of its own and not the shop tab of "shop-themes",
// which is why it expects the shop to be closed.
INSTANTIATE_TEST_SUITE_P(
    Stops, MainScreenStopTest,
    ::testing::Values(MainScreenStop{"main", "Canvas/PlayButton", {"Canvas/MapPanel", "Canvas/ShopPanel", "Canvas/SettingsPanel"}},
                      MainScreenStop{"map", "Canvas/MapPanel", {"Canvas/LevelPanel"}},
                      MainScreenStop{"levels", "Canvas/LevelPanel/Card/Level0", {}},
                      MainScreenStop{"shop-episodes", kTabs + "Episodes", {kTabs + "Themes", kTabs + "Boosters"}},
                      MainScreenStop{"shop-themes", kTabs + "Themes", {kTabs + "Episodes", kTabs + "Boosters"}},
                      MainScreenStop{"shop-boosters", kTabs + "Boosters", {kTabs + "Episodes", kTabs + "Themes"}},
                      MainScreenStop{"themes", "Canvas/ThemePanel", {"Canvas/ShopPanel"}},
                      MainScreenStop{"settings", "Canvas/SettingsPanel", {"Canvas/ShopPanel"}},
                      MainScreenStop{"profile", "Canvas/ProfilePanel", {"Canvas/ShopPanel"}},
                      MainScreenStop{"inventory", "Canvas/InventoryPanel", {"Canvas/ShopPanel", "Canvas/ProfilePanel"}}),
    [](const auto& info) {
        std::string name = info.param.screen;
        std::erase(name, '-');
        return name;
    });

// Every picture and label of the start scene, shown or not, lies inside the 480 x 800 frame.
TEST_F(ScreenTourPictureTest, TheStartSceneLiesInsideTheFrame) {
    // No Walk here: the check reads the layout only, so nothing has to be drawn.
    Start();
    h_->Step();
    // With true the search also returns inactive objects, so panels that are still closed are
    // measured too. Graphic stands for pictures and labels alike.
    for (engine::Graphic* graphic : h_->Require("Canvas").GetComponentsInChildren<engine::Graphic>(true)) {
        EXPECT_TRUE(check::InsideFrame(*graphic)) << graphic->gameObject().name << " under " << graphic->gameObject().parent()->name;
    }
}

}  // namespace
}  // namespace huefall::test
