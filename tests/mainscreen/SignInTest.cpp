// The main screen's sign-in control: the game services sign the player in only with a network,
// and the player is told how it went in their language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

#include "MainScreenFixture.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "engine/Settings.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/GameServices.h"
#include "platform/LocalGameServices.h"
#include "platform/Reachability.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "services/AudioManager.h"
#include "text/GameFonts.h"

namespace huefall::test {
namespace {

constexpr const char* kControl = "Canvas/SignInButton";

// The setting is only stored by Set; ApplySetting has to follow for Reachability to take it up.
void SetNetwork(bool up) {
    engine::Settings::Set(Reachability::kSetting, up);
    Reachability::ApplySetting();
}

// A main screen whose network and game services are chosen per test. Both live in process-wide
// state, so the constructor installs them before Open and the destructor takes them away again.
struct SignInScreen : MainScreenHarness {
    // Stays null when the screen is built without the kit; test it before use.
    std::shared_ptr<LocalGameServices> services;
    explicit SignInScreen(bool network, bool kit = true) {
        if (kit) {
            // The services keep their file in the harness's directory, which exists by now because
            // the base class is constructed first.
            services = std::make_shared<LocalGameServices>(LocalGameServices::FileIn(dir), "Ana");
            GameServices::Use(services);
        }
        SetNetwork(network);
    }
    // Runs before the base class is torn down. A case with kit = false never calls Use itself, so
    // it relies on this reset to start without services, and the cleared setting must be applied
    // for the next test to see the default network.
    ~SignInScreen() {
        GameServices::Use(nullptr);
        engine::Settings::Clear();
        Reachability::ApplySetting();
    }
    // Asks Screen() on each call, so the answer follows the screen that is loaded now, even after
    // the scene was loaded again.
    std::string Label() const { return Screen().parts.signInLabel->text; }
    bool Pressable() const { return Screen().parts.signInButton->interactable; }
};

TEST(SignInTest, TheControlSignsInOnlyWithANetworkAndSaysHowItWent) {
    struct Case {
        const char* what;
        bool network;
        bool kit;
        bool signedIn;
        const char* alert;
        const char* label;
    };
    // Both failures leave the offer on the label and differ only in the alert: without a network
    // the player is told to check the connection, without the kit just to try again.
    const Case cases[] = {
        {"network and kit", true, true, true, "You are signed in.", "Leaderboards"},
        {"no network", false, true, false, "Could not sign in. Check your internet connection and try again.",
         "Sign in to put your scores on the leaderboard."},
        {"no game-services kit", true, false, false, "Sign-in failed. Please try again.",
         "Sign in to put your scores on the leaderboard."},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so its destructor has restored the global state before the
        // next case begins.
        SignInScreen screen(c.network, c.kit);
        screen.Open();
        EXPECT_EQ(screen.Label(), "Sign in to put your scores on the leaderboard.") << c.what;
        EXPECT_EQ(screen.AlertText(), "") << c.what;
        // Counted before the click, because opening the screen may already have requested sounds;
        // the click must add exactly one.
        const size_t sounds = AudioManager::Instance()->Requested().size();
        screen.h->ClickUi(kControl);  // through the pointer: nothing covers the control
        screen.h->Step();
        if (screen.services) {
            EXPECT_EQ(screen.services->IsAuthenticated(), c.signedIn) << c.what;
        }
        EXPECT_EQ(screen.AlertText(), c.alert) << c.what;
        EXPECT_EQ(screen.Label(), c.label) << c.what;
        EXPECT_TRUE(screen.Pressable()) << c.what << ": signed in, it opens the leaderboards";
        // Fatal, because back() below needs a list that is not empty.
        ASSERT_EQ(AudioManager::Instance()->Requested().size(), sounds + 1) << c.what;
        EXPECT_EQ(AudioManager::Instance()->Requested().back(), (AudioManager::Request{"Button", 3, true})) << c.what;
        // Longer than the alert stays up, so an empty text proves that it went away by itself.
        screen.h->StepSeconds(3.5f);
        EXPECT_EQ(screen.AlertText(), "") << c.what << ": the alert stays";
    }
}

TEST(SignInTest, ASignedInPlayerSeesItOnEveryMainScreenAndInTheirLanguage) {
    SignInScreen screen(true);
    screen.Open();
    screen.h->PressButton(kControl);
    ASSERT_TRUE(screen.services->IsAuthenticated());
    // Loading the scene again sets up a new main screen, whose label can only come from the
    // services' own state and not from the press on the previous screen.
    screen.h->engine().LoadSceneNow(GameConstants::MainScreen);
    screen.h->Step();
    EXPECT_EQ(screen.Label(), "Leaderboards");
    EXPECT_TRUE(screen.Pressable());
    // The manager is fetched again instead of keeping the reference from Open, which belonged to
    // the screen before the reload.
    screen.Screen().SetUserLanguage(static_cast<int>(GameEnums::Language::Spanish));
    EXPECT_EQ(screen.Label(), "Clasificaciones") << "the offer came back after a language change";
    screen.services->SignOut();
    screen.h->engine().LoadSceneNow(GameConstants::MainScreen);
    screen.h->Step();
    // After signing out, only the control's use is checked here, not its label.
    EXPECT_TRUE(screen.Pressable());
}

TEST(SignInTest, SignedInTheControlOpensTheLeaderboards) {
    SignInScreen screen(true);
    screen.Open();
    screen.h->PressButton(kControl);
    ASSERT_TRUE(screen.services->IsAuthenticated());
    // The first press only signs in. The leaderboards need a second one, so a single press must
    // not do both.
    EXPECT_EQ(screen.services->panel(), nullptr);
    screen.h->PressButton(kControl);
    screen.h->Step();
    EXPECT_NE(screen.services->panel(), nullptr) << "the leaderboards did not open";
}

// The control on the home view, before and after: its label is drawn inside it, and once signed
// in the alert says so over the screen.
TEST(SignInTest, TheControlAndTheSignedInAlertDraw) {
    SignInScreen screen(true);
    screen.Open();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture(480, 800);
    SceneRenderer renderer(picture.renderer(), fonts);
    const char* keep = std::getenv("HUEFALL_PICTURES");
    // Pictures go to the folder named by HUEFALL_PICTURES when it is set, and otherwise into the
    // harness's own directory.
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : screen.dir;
    auto draw = [&](const std::string& name) {
        renderer.Render(engine::DisplayList::Collect(screen.h->engine()));
        // A fatal assertion returns from this lambda only, so the test carries on after a picture
        // that could not be saved.
        ASSERT_EQ(picture.SavePng(folder / (name + ".png")), std::nullopt);
    };
    // White label pixels on the control's row (centre 240, 560; 400 wide, 60 high).
    auto labelPixels = [&] {
        // Looks at every second pixel in both directions: 20 rows of 200, or 4000 samples. Asking
        // for more than 40 means about one in a hundred, enough for thin letters.
        int white = 0;
        for (int y = 540; y < 580; y += 2) {
            for (int x = 40; x < 440; x += 2) {
                const SDL_Color c = picture.PixelAt(x, y);
                white += c.r > 200 && c.g > 200 && c.b > 200;
            }
        }
        return white;
    };
    draw("signin-offer");
    EXPECT_GT(labelPixels(), 40) << "the control's label is not drawn";
    // A point near the control's left end and away from its centred text, so a dark red channel
    // there comes from the face itself.
    const SDL_Color edge = picture.PixelAt(50, 545);
    EXPECT_LT(edge.r, 150) << "the control's face is not drawn";
    screen.h->PressButton(kControl);
    screen.h->Step();
    draw("signin-done");
    EXPECT_EQ(screen.AlertText(), "You are signed in.");
    const SDL_Color card = picture.PixelAt(100, 450);  // where the Play button was, now the alert's card
    // Taking the smallest channel demands that all three are bright: a strongly coloured pixel
    // fails, a nearly white card passes.
    EXPECT_GT(std::min({card.r, card.g, card.b}), 230) << "the alert does not cover the Play button";
}

// In every language the offer's text lies on the control, clear of its top and bottom edges.
TEST(SignInTest, TheOfferFitsTheControlInEveryLanguage) {
    SignInScreen screen(true);
    MainScreenManager& home = screen.Open();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture(480, 800);
    SceneRenderer renderer(picture.renderer(), fonts);
    const char* keep = std::getenv("HUEFALL_PICTURES");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : screen.dir;
    // White pixels in rows [top, bottom) between x 40 and 440.
    auto white = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 40; x < 440; ++x) {
                const SDL_Color c = picture.PixelAt(x, y);
                count += c.r > 200 && c.g > 200 && c.b > 200;
            }
        }
        return count;
    };
    // Languages are passed by number, 0 to 10, so a language added after these needs a higher
    // bound here.
    for (int language = 0; language <= 10; ++language) {
        home.SetUserLanguage(language);
        // The display list is collected after the language change; one gathered earlier would
        // still hold the previous text.
        renderer.Render(engine::DisplayList::Collect(screen.h->engine()));
        ASSERT_EQ(picture.SavePng(folder / ("signin-language-" + std::to_string(language) + ".png")), std::nullopt);
        EXPECT_GT(white(534, 586), 60) << "language " << language << ": the offer is not drawn";
        // Text taller than the control would cross its top and bottom rows (it spans 530 to 590).
        EXPECT_EQ(white(531, 533) + white(587, 589), 0) << "language " << language << ": the offer does not fit the control";
    }
}

}  // namespace
}  // namespace huefall::test
