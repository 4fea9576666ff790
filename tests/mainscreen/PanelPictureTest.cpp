/*
 * Drives the main screen's panels by presses and touches, draws them with the real renderer, fonts
 * and art, and checks both the picture and the records behind it. PanelCamera holds the canvas and
 * renderer: Draw steps a frame and renders it, and the reading methods then measure that last
 * picture, so a change shows up after another Draw. Dark pixels stand for label text, the number
 * of different colours tells a picture from a plain box, and colour distances tell two states
 * apart. Tests set the player's records first, as the panels are built from them, and close or
 * wait out a panel that would cover the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "MainScreenFixture.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefs.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/ColourBlindAid.h"
#include "mainscreen/OfflineRewardClock.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/GameFonts.h"

// The main screen's panels drawn with the real renderer, fonts and art into PNGs named after
// them (kept in HUEFALL_PICTURES when set), each checked for what a broken drawing would lose.
namespace huefall::test {
namespace {
using namespace std::chrono_literals;

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.3 * 255 = 76.5 becomes 77.
// Channels must lie between 0 and 1 to fit a byte; alpha is fixed at opaque.
SDL_Color Rgb(engine::Color c) { return {static_cast<Uint8>(c.r * 255 + 0.5f), static_cast<Uint8>(c.g * 255 + 0.5f), static_cast<Uint8>(c.b * 255 + 0.5f), 255}; }
// Adds up the differences of the three channels, so it runs from 0 for equal colours to 765
// between black and white. Alpha is ignored.
int Distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Pixel rect of a graphic (the canvas is 480 x 800 reference pixels, origin bottom-left).
SDL_Rect PixelsOf(const engine::GameObject& object) {
    // World rects grow upwards from the bottom while picture rows count down from the top, so y is
    // flipped. A rect at y = 100 with height 50 starts at row 800 - 100 - 50 = 650. The object
    // must carry a Graphic.
    const engine::Rect r = object.GetComponent<engine::Graphic>()->WorldRect();
    return {static_cast<int>(r.x), static_cast<int>(800 - r.y - r.height), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// Draws a harness's screen and answers questions about the last picture drawn. It keeps a
// reference to the harness, which therefore has to outlive it, and uses one canvas again for each
// Draw, so colours to be compared across two pictures must be read before the second is drawn.
class PanelCamera {
public:
    // The renderer is built on the canvas's own SDL renderer, so the picture member has to stay
    // declared before it.
    explicit PanelCamera(MainScreenHarness& game)
        : game_(game), picture_(480, 800), renderer_(picture_.renderer(), Fonts(), engine::Resources::AssetsDir() / "art") {}

    // Steps one frame before collecting the display list, so that a press or a record changed just
    // before can take effect in the picture. The name becomes the PNG's file name, and a later
    // Draw of the same name in the same folder replaces the file.
    void Draw(const std::string& name) {
        game_.h->Step();
        renderer_.Render(engine::DisplayList::Collect(game_.h->engine()));
        const char* keep = std::getenv("HUEFALL_PICTURES");
        const std::filesystem::path folder = keep ? std::filesystem::path(keep) : game_.dir;
        // A failed save ends Draw alone; the test goes on and its pixel checks still read the
        // canvas.
        ASSERT_EQ(picture_.SavePng(folder / (name + ".png")), std::nullopt);
    }
    SDL_Color At(int x, int y) const { return picture_.PixelAt(x, y); }
    // Reads what is visible at the middle of the rect, which may belong to a child or to something
    // drawn on top.
    SDL_Color CentreOf(const std::string& path) const {
        const SDL_Rect r = PixelsOf(game_.h->Require(path));
        return At(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Pixels inside the object's rect darker than half grey: the ink of a black label.
    int InkIn(const std::string& path) const {
        // Dark pixels of a background or a picture inside the rect count as well, so the result
        // speaks for a label as long as what lies behind it is light.
        const SDL_Rect r = PixelsOf(game_.h->Require(path));
        int ink = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                const SDL_Color c = At(x, y);
                // The three channels together must stay below 384, an average under 128. (200,
                // 100, 80) adds up to 380 and counts as ink although its red is bright; the
                // comparison adds 1 or 0.
                ink += c.r + c.g + c.b < 3 * 128;
            }
        }
        return ink;
    }
    // Averages the whole rect into one colour, which is enough to tell two pictures apart without
    // comparing them pixel by pixel.
    SDL_Color MeanIn(const std::string& path) const {
        const SDL_Rect r = PixelsOf(game_.h->Require(path));
        long sum[3] = {0, 0, 0}, n = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x, ++n) {
                const SDL_Color c = At(x, y);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            }
        }
        // An empty rect has no pixels to average; black is returned instead of dividing by zero.
        if (n == 0) return {0, 0, 0, 255};
        return {static_cast<Uint8>(sum[0] / n), static_cast<Uint8>(sum[1] / n), static_cast<Uint8>(sum[2] / n), 255};
    }
    // How many different colours the object's rect holds: a picture has many, a plain box one.
    size_t ColoursIn(const std::string& path) const {
        const SDL_Rect r = PixelsOf(game_.h->Require(path));
        std::set<std::tuple<int, int, int>> seen;
        // Looks at every second pixel in both directions and leaves out a border of 2, so that a
        // frame or a blended edge does not add colours. A 40 x 40 rect gives 18 * 18 = 324
        // samples, while one of 4 pixels or less in width or height gives none.
        for (int y = r.y + 2; y < r.y + r.h - 2; y += 2) {
            for (int x = r.x + 2; x < r.x + r.w - 2; x += 2) {
                const SDL_Color c = At(x, y);
                seen.emplace(c.r, c.g, c.b);
            }
        }
        return seen.size();
    }

private:
    // The fonts are loaded on the first call and then shared by later cameras, as a new camera is
    // built in every test. Being static, they outlive the renderers that were handed them.
    static const GameFonts& Fonts() {
        static GameFonts fonts = [] {
            GameFonts loaded;
            loaded.Load();
            return loaded;
        }();
        return fonts;
    }
    MainScreenHarness& game_;
    OffscreenCanvas picture_;
    SceneRenderer renderer_;
};

const std::string kShop = "Canvas/ShopPanel/Card/";

// A press and release at the centre of the object, through the event system, as a finger would.
void Tap(MainScreenHarness& game, const std::string& path) {
    // The harness's engine is made current before the object is looked up and its position is
    // worked out, so that both touch and canvas belong to the same engine.
    game.h->engine().MakeCurrent();
    // The touch takes screen coordinates, so the rect's centre is converted from canvas units
    // first.
    const engine::Vector2 at = engine::CanvasScaler::CanvasToScreen(engine::RectTransform::Of(game.h->Require(path)).WorldRect().center());
    game.h->TouchDownScreen(at);
    // Released at the very point of the press, so that it counts as a tap and not as a drag; the
    // frame after it lets the result show.
    game.h->TouchUpScreen(at);
    game.h->Step();
}

TEST(PanelPictureTest, EachShopTabDrawsItsRowsAndShowsWhichTabIsOpen) {
    MainScreenHarness game;
    game.EpisodeAt(1).EpisodeStatus = Status::Unlocked;  // owned: its row shows the owned mark
    game.Open();
    game.h->PressButton("Canvas/TopBar/ShopButton");
    PanelCamera camera(game);
    struct Tab {
        const char* page;
        const char* row;   // a row of the page
        const char* icon;  // whose icon is a picture
    };
    const Tab tabs[] = {{"Episodes", "Episode III", "Icon"}, {"Themes", "Space", "Icon"}, {"Boosters", "Glue", "Icon"}};
    // Each page is drawn and read before the next tab is pressed, since pressing another tab
    // changes the page on show.
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(tabs[t].page);
        game.h->PressButton(kShop + "Tab" + std::to_string(t));
        camera.Draw(std::string("shop_") + tabs[t].page);
        const std::string page = kShop + "Tabs/" + tabs[t].page + "/";
        EXPECT_GT(camera.InkIn(page + "Title"), 40) << "the tab's title has no ink";
        EXPECT_GT(camera.InkIn(page + "Gold"), 10) << "the gold count has no ink";
        EXPECT_GT(camera.InkIn(page + tabs[t].row + "/Price"), 10) << "the price has no ink";
        EXPECT_GT(camera.ColoursIn(page + tabs[t].row + "/" + tabs[t].icon), 8u) << "the icon is a plain box";
        // The open tab is dark, the closed ones light, and every tab is labelled.
        const SDL_Color open = camera.At(PixelsOf(game.h->Require(kShop + "Tab" + std::to_string(t))).x + 4,
                                         PixelsOf(game.h->Require(kShop + "Tab" + std::to_string(t))).y + 4);
        for (int other = 0; other < 3; ++other) {
            const SDL_Rect r = PixelsOf(game.h->Require(kShop + "Tab" + std::to_string(other)));
            // Sampled 4 pixels in from the corner, where the tab's own colour shows and its label
            // does not reach.
            const SDL_Color corner = camera.At(r.x + 4, r.y + 4);
            // Compares against the open tab instead of a fixed colour, so the tabs may be
            // recoloured as long as open and closed stay more than 120 apart.
            if (other != t) {
                EXPECT_GT(Distance(corner, open), 120) << "tab " << other << " looks open too";
            }
        }
    }
    // The owned episode shows its mark where the buy button would be; the locked one its button.
    game.h->PressButton(kShop + "Tab0");
    // The loop ended on the third tab, so the first is opened and drawn again before its rows are
    // read.
    camera.Draw("shop_Episodes");
    const std::string episodes = kShop + "Tabs/Episodes/";
    EXPECT_GT(camera.InkIn(episodes + "Episode II/Owned/Text"), 0) << "no owned mark";
    // A look-up is used here because the button must be missing altogether, not just covered by
    // the owned mark.
    EXPECT_EQ(game.h->Find(episodes + "Episode II/Buy"), nullptr) << "an owned episode offers itself for sale";
    EXPECT_NE(game.h->Find(episodes + "Episode III/Buy"), nullptr);
    EXPECT_LT(Distance(camera.CentreOf(episodes + "Episode III/Buy"), Rgb(engine::Color(0.2f, 0.55f, 0.9f))), 40);
}

TEST(PanelPictureTest, ThemesShowTheirPreviewsWithLockedOwnedAndInUseLooks) {
    MainScreenHarness game;
    game.Player().Theme->at(1)->ThemeStatus = Status::Unlocked;
    game.Player().Theme->at(2)->ThemeStatus = Status::Locked;
    // Exactly the price of the locked theme, so the purchase further down must succeed and leave
    // 0.
    game.Player().GoldCoins = game.Player().Theme->at(2)->ThemePrice;
    game.Open();
    game.h->PressButton("Canvas/ThemesButton");
    PanelCamera camera(game);
    camera.Draw("themes");
    const std::string card = "Canvas/ThemePanel/Card/";
    const SDL_Color fallback = Rgb(engine::Color(0.3f, 0.55f, 0.9f));  // what a missing picture would show
    for (const char* theme : {"Basic", "Space", "Beach"}) {
        SCOPED_TRACE(theme);
        EXPECT_GT(camera.ColoursIn(card + theme + "/Preview"), 20u) << "the preview is a plain box";
        // Checks the colour as well as the count, so that a preview replaced by the fallback box
        // is caught at its centre.
        EXPECT_GT(Distance(camera.CentreOf(card + theme + "/Preview"), fallback), 30);
        EXPECT_GT(camera.InkIn(card + theme + "/Name"), 20);
    }
    // Basic is in use, Space owned, Beach locked with its price and a buy button.
    EXPECT_NE(game.h->Find(card + "Basic/Mark"), nullptr);
    EXPECT_EQ(game.h->Find(card + "Space/Mark"), nullptr);
    EXPECT_GT(camera.InkIn(card + "Space/Owned/Text"), 10) << "the owned theme does not say so";
    EXPECT_EQ(game.h->Find(card + "Space/Lock"), nullptr);
    ASSERT_NE(game.h->Find(card + "Beach/Lock"), nullptr);
    EXPECT_GT(camera.InkIn(card + "Beach/Lock/Price"), 10);
    // A gold lock has far more red than blue; the margin of 60 keeps grey or a bluish preview from
    // passing as one.
    const SDL_Color lock = camera.CentreOf(card + "Beach/Lock/LockPicture");
    EXPECT_GT(lock.r, lock.b + 60) << "no lock drawn on the locked theme";
    // While locked, the theme's own button must not react, or it could be applied without being
    // bought.
    EXPECT_FALSE(game.Screen().parts.themeButtons[2]->interactable);

    // Bought from the panel itself, Beach loses its lock and can be applied.
    game.h->PressButton(card + "Beach/Lock/Buy");
    // The purchase is checked a frame later, giving the panel time to drop the lock from its
    // entry.
    game.h->Step();
    EXPECT_EQ(game.Player().GoldCoins, 0);
    EXPECT_EQ(game.h->Find(card + "Beach/Lock"), nullptr);
    // Applying a theme moves the mark: Beach gains it, and Basic falls back to being owned. A
    // theme in use shows the mark in place of the owned sign, so the two must not appear together.
    game.h->PressButton(card + "Beach");
    EXPECT_NE(game.h->Find(card + "Beach/Mark"), nullptr);
    EXPECT_EQ(game.h->Find(card + "Basic/Mark"), nullptr);
    EXPECT_NE(game.h->Find(card + "Basic/Owned"), nullptr);
    EXPECT_EQ(game.h->Find(card + "Beach/Owned"), nullptr);
    // The message panel is switched off before the picture is taken, or it could cover the
    // entries.
    game.Screen().parts.successFullPanel->SetActive(false);
    camera.Draw("themes_beach");
}

const std::string kSettings = "Canvas/SettingsPanel/Card/";

// The panels the settings open, and an alert raised while they are open, are drawn over them.
TEST(PanelPictureTest, TheSettingsPagesAndAlertsShowOverTheSettings) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    PanelCamera camera(game);
    // The settings stay open from here to the end of the test; each page is opened on top of them,
    // and a page drawn beneath them would show no ink where its text should be.
    game.h->PressButton(kSettings + "HowToPlayButton");
    camera.Draw("how_to_play");
    const std::string howTo = "Canvas/HowToPlayPanel/Card/";
    EXPECT_GT(camera.ColoursIn(howTo + "Pages/Page0"), 12u) << "the page's picture is a plain box";
    EXPECT_GT(camera.InkIn(howTo + "Pages/Page0/Text"), 40);
    // Closed before the language picker opens, so that the next picture shows the picker over the
    // settings alone.
    game.h->PressButton(howTo + "Close");
    game.h->PressButton(kSettings + "LanguageButton");
    camera.Draw("language_picker");
    EXPECT_GT(camera.InkIn("Canvas/LanguagePanel/WorldPicker/Card/Title"), 40) << "the language picker is hidden";
    game.h->PressButton("Canvas/LanguagePanel/WorldPicker/Card/Close");

    // Started straight from the test, which raises the alert while the settings are still open,
    // without going through a purchase in the shop.
    screen.StartCoroutine(screen.NotEnoughGoldDialog(0));
    camera.Draw("settings_alert");
    EXPECT_GT(camera.InkIn("Canvas/SuccessFullPanel/Alert/Text"), 40) << "the alert is hidden under the settings";
}

TEST(PanelPictureTest, TheColourSymbolSwitchLooksOnWhenOnAndSurvivesARestart) {
    MainScreenHarness game;
    game.Open();
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    PanelCamera camera(game);
    camera.Draw("settings");
    const SDL_Rect at = PixelsOf(game.h->Require(kSettings + "ColourBlindAid"));
    // Taken 14 pixels in from the right end at half height, where the switch looks different once
    // its knob has moved across. It is kept now, as the next Draw overwrites the picture.
    const SDL_Color knobSideOff = camera.At(at.x + at.w - 14, at.y + at.h / 2);
    EXPECT_GT(camera.InkIn(kSettings + "ColourBlindAidLabel"), 40);
    EXPECT_GT(camera.InkIn(kSettings + "MusicLabel"), 20);
    // The sliders are drawn as a track with a round knob, blue in its middle.
    const SDL_Color knob = camera.CentreOf(kSettings + "MusicSlider/Handle");
    // Asking for strong blue and for clearly more blue than red rules out both a white or grey
    // track and a dark spot.
    EXPECT_TRUE(knob.b > 150 && knob.b > knob.r + 60) << "no knob on the slider";
    EXPECT_FALSE(ColourBlindAidOn());

    // Goes through a real touch, so the test also fails if something lies over the switch and
    // takes the press.
    Tap(game, kSettings + "ColourBlindAid");
    EXPECT_TRUE(ColourBlindAidOn());
    camera.Draw("settings_colour_symbols_on");
    const SDL_Color knobSideOn = camera.At(at.x + at.w - 14, at.y + at.h / 2);
    EXPECT_GT(Distance(knobSideOn, knobSideOff), 100) << "the switch looks the same on and off";

    // The new engine runs on the same data dir, so the choice can come back from the stored prefs
    // alone.
    game.Restart();
    // Read before the screen is opened, so the setting must hold without the toggle having been
    // built.
    EXPECT_TRUE(ColourBlindAidOn());
    game.Open();
    EXPECT_TRUE(game.Screen().parts.colourBlindToggle->isOn());
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    // Switching off again after the restart shows that the restored toggle still writes the
    // setting and is not just drawn as on.
    Tap(game, kSettings + "ColourBlindAid");
    EXPECT_FALSE(ColourBlindAidOn());
    EXPECT_FALSE(game.Screen().parts.colourBlindToggle->isOn());
}

// The panels' own labels are drawn in the chosen language's font, Hindi in its legacy encoding.
TEST(PanelPictureTest, ThePanelLabelsDrawInOtherLanguages) {
    struct Case {
        int language;
        const char* name;
    };
    // The numbers are positions in GameEnums::Language, the form SetUserLanguage takes. The name
    // goes into the trace and the picture's file name.
    for (const Case c : {Case{1, "hindi"}, Case{3, "tamil"}, Case{7, "marathi"}, Case{9, "portuguese"}, Case{10, "spanish"}}) {
        SCOPED_TRACE(c.name);
        // A harness of its own for each language keeps open panels and changed texts of one turn
        // out of the next.
        MainScreenHarness game;
        MainScreenManager& screen = game.Open();
        screen.SetUserLanguage(c.language);
        game.h->PressButton("Canvas/TopBar/SettingsButton");
        PanelCamera camera(game);
        camera.Draw(std::string("settings_") + c.name);
        for (const char* label : {"ColourBlindAidLabel", "MusicLabel", "Title"}) EXPECT_GT(camera.InkIn(kSettings + label), 20) << label;
        game.h->PressButton("Canvas/TopBar/ProfileButton");
        camera.Draw(std::string("profile_") + c.name);
        EXPECT_GT(camera.InkIn("Canvas/ProfilePanel/Card/RankLine/RankTitle"), 20);
        // The profile and the settings are closed in turn, so that neither lies over the shop in
        // the next picture.
        game.h->PressButton("Canvas/ProfilePanel/Card/Close");
        game.h->PressButton(kSettings + "Close");
        game.h->PressButton("Canvas/TopBar/ShopButton");
        game.h->PressButton(kShop + "Tab2");
        camera.Draw(std::string("shop_boosters_") + c.name);
        EXPECT_GT(camera.InkIn(kShop + "Tabs/Boosters/No negative balls/Name"), 20);
        // From here on the panels are switched on and off directly instead of by their buttons,
        // which keeps the walk short; each one goes off before the next is drawn.
        screen.parts.shopPanel->SetActive(false);
        screen.parts.themePanel->SetActive(true);
        camera.Draw(std::string("themes_") + c.name);
        EXPECT_GT(camera.InkIn("Canvas/ThemePanel/Card/Basic/Mark/Text"), 20);
        screen.parts.themePanel->SetActive(false);
        // True lets the look-up find the panel while it is inactive.
        game.h->Require("Canvas/AvatarPanel", true).SetActive(true);
        camera.Draw(std::string("avatars_") + c.name);
        EXPECT_GT(camera.InkIn("Canvas/AvatarPanel/Card/Title"), 20);
        game.h->Require("Canvas/AvatarPanel", true).SetActive(false);
        // These three are drawn for the pictures; what is checked is that each is saved, with no
        // reading of its pixels.
        for (auto [name, panel] : {std::pair{"inventory_", screen.parts.inventoryPanel}, std::pair{"shield_", screen.parts.shieldPanel},
                                   std::pair{"how_to_play_", screen.parts.howToPlayPanel}}) {
            panel->SetActive(true);
            camera.Draw(name + std::string(c.name));
            panel->SetActive(false);
        }
        // Left open, as it is the last panel of the turn and the harness ends with it.
        screen.userNamePanel->SetActive(true);
        camera.Draw(std::string("name_editor_") + c.name);
        EXPECT_GT(camera.InkIn("Canvas/NameEditor/Card/Title"), 20);
    }
}

// A store that refuses the write leaves the switch off and says why, rather than looking on.
TEST(PanelPictureTest, ARefusedColourSymbolChoiceStaysOffAndSaysSo) {
    MainScreenHarness game;
    game.Open();
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    // Puts a second backend on the same prefs file, which the test counts on to refuse the write.
    // It comes after opening, so that the screen itself starts on the normal store.
    engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(game.dir / "prefs.sqlite3", engine::SqlitePrefs::Options{true, 100ms}));
    Tap(game, kSettings + "ColourBlindAid");
    EXPECT_FALSE(ColourBlindAidOn());
    // The toggle has to go back as well as the setting: the touch has already flipped it by the
    // time the write is refused.
    EXPECT_FALSE(game.Screen().parts.colourBlindToggle->isOn());
    // A fragment of the sentence is enough, and the whole alert is printed if it is missing.
    EXPECT_NE(game.AlertText().find("could not be switched"), std::string::npos) << game.AlertText();
    PanelCamera camera(game);
    camera.Draw("settings_colour_symbols_refused");
    EXPECT_GT(camera.InkIn("Canvas/SuccessFullPanel/Alert/Text"), 80);
    // The backend is set through a static call, so the harness's own one is put back before the
    // harness is taken down.
    engine::Prefs::UseBackend(game.prefs);
}

TEST(PanelPictureTest, TheProfileAndTheAvatarChooserShowTheCharacters) {
    MainScreenHarness game;
    // Avatar, name and points are set before Open(), since the home view shows the avatar too. The
    // 100 points must come out as rank 2 below.
    game.Player().Avatar = GameEnums::UserAvatar::Legend;
    game.Player().UserNickName = "Asha";
    game.Player().UserGamePoints = 100;
    game.Open();
    game.h->PressButton("Canvas/TopBar/ProfileButton");
    PanelCamera camera(game);
    camera.Draw("profile");
    const std::string card = "Canvas/ProfilePanel/Card/";
    EXPECT_EQ(game.Screen().parts.profileRank->text, "2");
    for (const char* label : {"Name", "RankLine/Rank", "GoldLine/Gold", "RankLine/RankTitle"}) EXPECT_GT(camera.InkIn(card + label), 20) << label;
    EXPECT_GT(camera.ColoursIn(card + "Avatar"), 20u) << "the avatar is a plain box";
    EXPECT_GT(camera.ColoursIn("Canvas/TopBar/ProfileButton"), 20u) << "the home view's avatar is a plain box";

    game.h->PressButton(card + "EditName");
    camera.Draw("name_editor");
    const std::string editor = "Canvas/NameEditor/Card/";
    const SDL_Rect frame = PixelsOf(game.h->Require(editor + "EntryFrame"));
    // Two pixels inside the frame's left edge at half height, which is on its border. Read before
    // the next Draw, to be compared with the same spot while typing.
    const SDL_Color idle = camera.At(frame.x + 2, frame.y + frame.h / 2);
    EXPECT_GT(camera.InkIn(editor + "Entry/Placeholder"), 20) << "the empty entry does not say what to type";
    Tap(game, editor + "Entry");
    // The second nickname field is the one in this editor; the tap must give it the focus, not
    // merely change its look.
    EXPECT_TRUE(game.Screen().parts.nickNameFields[1]->isFocused());
    camera.Draw("name_editor_typing");
    const SDL_Color typing = camera.At(frame.x + 2, frame.y + frame.h / 2);
    EXPECT_GT(Distance(idle, typing), 100) << "the entry looks the same while it takes the typing";
    game.h->PressButton("Canvas/NameEditor/Card/Close");

    game.h->PressButton(card + "Avatar");
    camera.Draw("avatars");
    std::vector<SDL_Color> looks;
    for (int a = 0; a < 8; ++a) {
        const std::string entry = "Canvas/AvatarPanel/Card/Avatar" + std::to_string(a);
        EXPECT_GT(camera.ColoursIn(entry), 20u) << entry;
        // Gathered from a single picture, so the avatars are compared under the same drawing.
        looks.push_back(camera.MeanIn(entry));
    }
    for (int a = 0; a < 8; ++a) {
        // The mark has to be on avatar 4, the one the record was given above, and on none of the
        // others.
        EXPECT_EQ(game.h->Find("Canvas/AvatarPanel/Card/Avatar" + std::to_string(a) + "/Chosen") != nullptr, a == 4) << a;
    }
    const SDL_Rect chosen = PixelsOf(game.h->Require("Canvas/AvatarPanel/Card/Avatar4/Chosen"));
    const SDL_Color mark = camera.At(chosen.x + 5, chosen.y + chosen.h / 2);  // the green ring, beside the white tick
    EXPECT_GT(mark.g, mark.r + 60) << "no mark on the chosen avatar";
    // Compares each pair once, 28 pairs for eight avatars, as b starts after a. Mean colours more
    // than 15 apart show that no picture is used twice.
    for (size_t a = 0; a < looks.size(); ++a) {
        for (size_t b = a + 1; b < looks.size(); ++b) EXPECT_GT(Distance(looks[a], looks[b]), 15) << "avatars " << a << " and " << b << " look alike";
    }

    // The inventory opens over the profile.
    game.h->PressButton("Canvas/AvatarPanel/Card/Avatar2");
    game.h->ClickUi(card + "Inventory");
    camera.Draw("profile_inventory");
    EXPECT_GT(camera.InkIn("Canvas/InventoryPanel/Card/Title"), 40) << "the inventory is hidden under the profile";
}

TEST(PanelPictureTest, TheOfflineRewardAndTheDialogsAreLaidOut) {
    MainScreenHarness game;
    // Written without the two hours of waiting on top, so three hours before now stands for a
    // collection five hours ago, and the offer below reads 5.
    engine::Prefs::SetString(GameConstants::TolkOfflineReward, OfflineRewardClock::Format(MainScreenHarness::Now() - 3h));
    game.Player().GoldCoins = 0;
    game.Open();
    PanelCamera camera(game);
    camera.Draw("offline_reward");
    const std::string card = "Canvas/OfflineEarningsPanel/Card/";
    EXPECT_EQ(game.Screen().offlineEarningGoldText->text, "5");
    for (const char* label : {"Title", "Caption", "Gold"}) EXPECT_GT(camera.InkIn(card + label), 10) << label;
    const SDL_Color coin = camera.CentreOf(card + "Coin");
    // A gold coin is much stronger in red than in blue, which a white card or a grey box is not.
    EXPECT_GT(coin.r, coin.b + 80) << "no coin beside the amount";
    EXPECT_GT(camera.InkIn(card + "Triple/Times/Text"), 5) << "the tripling button does not say by how much";
    game.h->PressButton(card + "Collect");
    // Starting from 0 gold, the label must read just the reward, and it must do so while the
    // screen stays open.
    EXPECT_EQ(game.Screen().parts.coinGoldLabel->text, "5") << "the home view shows the gold before the reward";

    // With no gold, a booster is refused with a sentence; with gold, its picture is shown.
    game.h->PressButton("Canvas/TopBar/ShopButton");
    game.h->PressButton(kShop + "Tab2");
    // The player now has the 5 collected coins, which must still be too few for this booster.
    game.h->PressButton(kShop + "Tabs/Boosters/Glue/Buy");
    camera.Draw("dialog_not_enough_coins");
    EXPECT_GT(camera.InkIn("Canvas/SuccessFullPanel/Alert/Text"), 40);
    // The dialog goes away by itself; 3.5 seconds let it run out, so that the next picture shows
    // the new dialog and not the old one.
    game.h->StepSeconds(3.5f);
    game.Player().GoldCoins = 1000;
    game.h->PressButton(kShop + "Tabs/Boosters/Glue/Buy");
    camera.Draw("dialog_bought");
    EXPECT_GT(camera.ColoursIn("Canvas/SuccessFullPanel/Picture/Image"), 8u) << "the bought booster is a plain box";
    EXPECT_GT(camera.InkIn("Canvas/SuccessFullPanel/Picture"), 10);
    game.h->StepSeconds(3.5f);

    // Exactly the episode's price, so the home view's label must read 0 after the purchase. A
    // stale label would still show an earlier amount.
    game.Player().GoldCoins = game.EpisodeAt(1).EpisodePrice;
    game.h->PressButton(kShop + "Tab0");
    game.h->PressButton(kShop + "Tabs/Episodes/Episode II/Buy");
    camera.Draw("dialog_episode_bought");
    EXPECT_GT(camera.InkIn("Canvas/SuccessFullPanel/Episode/Text"), 40);
    EXPECT_NE(game.h->Find(kShop + "Tabs/Episodes/Episode II/Owned"), nullptr) << "the bought episode is still for sale";
    EXPECT_EQ(game.Screen().parts.coinGoldLabel->text, "0") << "the home view shows gold already spent";
    game.h->StepSeconds(3.5f);
    game.Player().GoldCoins = game.Player().Theme->at(1)->ThemePrice;
    // Locked explicitly, so that the theme is for sale whatever status was loaded, and before the
    // tab is pressed, so that its row is shown from the changed record.
    game.Player().Theme->at(1)->ThemeStatus = Status::Locked;
    game.h->PressButton(kShop + "Tab1");
    game.h->PressButton(kShop + "Tabs/Themes/Space/Buy");
    camera.Draw("dialog_theme_bought");
    // Asks for more colours than the booster did, because a theme's picture is a whole scene and
    // not a small icon.
    EXPECT_GT(camera.ColoursIn("Canvas/SuccessFullPanel/Picture/Image"), 20u) << "the bought theme is a plain box";
}

}  // namespace
}  // namespace huefall::test
