/*
 * Drives the engine frame by frame at a fixed time step until a named screen shows, then draws
 * that screen into a PNG. Walk looks at the active scene and panels, answers a panel that stands
 * in the way, and steps one frame at a time; once the main scene is active, OpenOnMainScreen
 * presses the buttons listed for the stop. Problems travel as optional sentences, an empty
 * optional meaning success. Prepare belongs before the start scene opens, Walk after it, and
 * SavePicture last, since it draws whatever state the engine was left in.
 */
#include "autoplay/ScreenTour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "autoplay/AdvertisementWait.h"
#include "autoplay/SceneQuery.h"
#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "data/UserDataModel.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/input/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "platform/Reachability.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kStartUpLimitSeconds = 120;  // the start-up and the greeting take about 10 s
// Gives the panel opened by one press a few frames to come up before the next button is looked for
// below it, as with MapButton and then Episode0.
constexpr int kFramesAfterPress = 3;

// Rounds instead of truncating, because 1/60 has no exact binary form: 120 s must give 7200 frames
// even if the quotient lands just under it.
long long Frames(double seconds) { return std::llround(seconds / kFrameSeconds); }

// The buttons pressed on the main screen, in turn, to reach each of its stops.
struct MainScreenStop {
    const char* name;
    // Object names looked up below "Canvas", in this order; empty when the stop is the main screen
    // as it first stands.
    std::vector<const char*> presses;
};
const std::vector<MainScreenStop>& MainScreenStops() {
    // The first two stops both press nothing. They differ through SkipWalkThrough, which leaves
    // the walk-through on for "walkthrough" and turns it off for "main".
    static const std::vector<MainScreenStop> stops = {
        {"walkthrough", {}},  // the first visit, under the walk-through's overlay
        {"main", {}},
        {"map", {"MapButton"}},
        {"levels", {"MapButton", "Episode0"}},
        {"shop-episodes", {"ShopButton", "Tab0"}},
        {"shop-themes", {"ShopButton", "Tab1"}},
        {"shop-boosters", {"ShopButton", "Tab2"}},
        {"themes", {"ThemesButton"}},
        {"settings", {"SettingsButton"}},
        {"profile", {"ProfileButton"}},
        {"inventory", {"InventoryButton"}},
    };
    return stops;
}
// Stops met before the main scene. AtStartScreen recognises them by what is showing, so they have
// no presses.
const char* const kStartStops[] = {"language-india", "terms", "greeting"};

bool IsStartStop(const std::string& name) { return std::find(std::begin(kStartStops), std::end(kStartStops), name) != std::end(kStartStops); }

// The country whose first start asks for the language, or "" for a language asked nowhere.
std::string CountryAsking(GameEnums::Language language) {
    using L = GameEnums::Language;
    // Prepare takes the empty string as a sign to leave the settings alone.
    if (language == L::English) return "";
    // India is the fallback for the remaining languages, so one added to the enum lands there too
    // unless it gets a case of its own.
    return language == L::Spanish || language == L::Portuguese ? "Brazil" : GameConstants::India;
}

const char* kFreshDataDir = "give a --data-dir the game has not started in yet.";
}  // namespace

const std::vector<std::string>& ScreenTour::Names() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(std::begin(kStartStops), std::end(kStartStops));
        for (const MainScreenStop& stop : MainScreenStops()) all.emplace_back(stop.name);
        return all;
    }();
    return names;
}

// An empty result means the name is known, so callers can pass a filled one on as the problem.
std::optional<std::string> ScreenTour::Unknown(const std::string& name) {
    const auto& names = Names();
    if (std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
    std::string list;
    for (const std::string& known : names) list += (list.empty() ? "" : ", ") + known;
    return "There is no screen called \"" + name + "\"; the screens are " + list + ".";
}

std::optional<ScreenTour::Language> ScreenTour::LanguageNamed(const std::string& name) {
    std::string lower = name;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (size_t i = 0; i < std::size(EnumNames<Language>::names); ++i) {
        std::string known(EnumNames<Language>::names[i]);
        std::transform(known.begin(), known.end(), known.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The position in the table is taken as the enumerator's value, so the names must stand in
        // enumerator order, counted from zero.
        if (known == lower) return static_cast<Language>(i);
    }
    return std::nullopt;
}

ScreenTour::ScreenTour(engine::Engine& engine, std::string screen, std::optional<Language> language)
    : engine_(engine), screen_(std::move(screen)), language_(language) {}

void ScreenTour::Prepare(const std::string& screen, std::optional<Language> language) {
    // "language-india" fixes the country whatever language was asked for. For other stops the
    // language decides: Portuguese gives Brazil, while English or no language changes nothing.
    const std::string country = screen == "language-india" ? GameConstants::India : language ? CountryAsking(*language) : "";
    if (country.empty()) return;
    engine::Settings::Set("location.country", country);
    engine::Settings::Set(Reachability::kSetting, true);  // the country is asked only with a network
}

bool ScreenTour::Step() {
    engine_.MakeCurrent();
    engine_.Frame(kFrameSeconds);
    return !engine_.QuitRequested();
}

std::optional<std::string> ScreenTour::Walk() {
    // Refused before any frame runs. OpenOnMainScreen also relies on this check when it looks up
    // the stop.
    if (auto unknown = Unknown(screen_)) return unknown;
    for (long long frame = 0; frame < Frames(kStartUpLimitSeconds); ++frame) {
        // Fetched anew on each pass, since the frame just run may have taken the manager away.
        GameManager* manager = GameManager::Instance();
        if (!manager) return std::string("The game manager is gone before the screen was reached.");
        if (manager->NothingToPlay()) return std::string("The game cannot go on to the main screen.");
        // Tested ahead of the start panels: once the main scene is active, a start stop can no
        // longer be met and MissedOnStart says why.
        if (engine_.GetActiveScene().name == GameConstants::MainScreen) {
            if (auto missed = MissedOnStart()) return missed;
            if (!Step()) return std::string("The game quit on the main screen.");
            return OpenOnMainScreen();
        }
        std::optional<std::string> problem;
        // Three results matter here: Here ends the walk, Not with a problem fails it, and Not
        // without one lets the loop run another frame.
        if (AtStartScreen(problem) == Reached::Here) {
            for (int settle = 0; settle < kSettleFrames; ++settle) {
                if (!Step()) return std::string("The game quit on the start screen.");
            }
            return std::nullopt;
        }
        if (problem) return problem;
        SkipWalkThrough();
        if (!Step()) return std::string("The game quit during the start-up.");
    }
    return "The screen \"" + screen_ + "\" was not reached within " + std::to_string(int(kStartUpLimitSeconds)) + " s of the start.";
}

// Answers what the start screen asks on the way; Here once it shows the stop asked for.
ScreenTour::Reached ScreenTour::AtStartScreen(std::optional<std::string>& problem) {
    // Dereferenced without a test because Walk found the manager non-null in this same pass, with
    // no frame run in between.
    GameManager& manager = *GameManager::Instance();
    engine::GameObject* languages = manager.languageUI.Get();
    if (SceneQuery::Showing(languages)) {
        if (screen_ == "language-india") {
            // The panel can be up with another country's choices in it, so the Indian part itself
            // has to be showing.
            if (SceneQuery::Showing(SceneQuery::FindBelow(languages, "IndianLanguages"))) return Reached::Here;
            problem = "The language panel shown is not the one for India.";
            return Reached::Not;
        }
        // A successful answer still gives Not: the press needs further frames to take effect, and
        // the next pass looks at the screen again.
        problem = AnswerLanguagePanel(languages);
        return Reached::Not;
    }
    engine::GameObject* terms = manager.termsOfServicePanel.Get();
    if (SceneQuery::Showing(terms)) {
        if (screen_ == "terms") return Reached::Here;
        if (!SceneQuery::Press(SceneQuery::FindBelow(terms, "Agree"))) problem = "The terms panel has no Agree button.";
        return Reached::Not;
    }
    if (screen_ == "greeting" && GreetingShows()) return Reached::Here;
    return Reached::Not;
}

std::optional<std::string> ScreenTour::AnswerLanguagePanel(engine::GameObject* panel) {
    // English stands in when no language was asked for. The enumerator's name is also the name of
    // the button object to press.
    const std::string name(language_ ? EnumName(*language_) : std::string_view("English"));
    if (!SceneQuery::Press(SceneQuery::FindBelow(panel, name))) return "The language panel shown offers no " + name + ".";
    // Remembered so that MissedOnStart can tell a language chosen on this walk from a panel that
    // never came up.
    languageAnswered_ = true;
    return std::nullopt;
}

// The help character has come in and greets, with the greeting's words under it.
bool ScreenTour::GreetingShows() const {
    engine::GameObject* screen = GameManager::Instance()->gameUI.Get();
    engine::GameObject* character = SceneQuery::FindBelow(screen, "HelpCharacterPanel");
    auto* animator = character ? character->GetComponent<engine::Animator>() : nullptr;
    engine::GameObject* words = SceneQuery::FindBelow(screen, "Greeting");
    auto* text = words ? words->GetComponent<engine::Text>() : nullptr;
    if (!animator || !text || animator->GetInteger(GameConstants::HelpCharacterEnabled) != 2) return false;
    // The same label tells start-up problems before the greeting takes it over.
    for (const std::string* key : {&ButtonAndPanelText::WelcomeText, &ButtonAndPanelText::MessageforExistingUser}) {
        // A key without a translation becomes "", which would equal a label still blank; the
        // emptiness test on the return keeps that from counting as the greeting.
        if (text->text == LocalisationSystem::GetLocalisedValue(*key).value_or("")) return !text->text.empty();
    }
    return false;
}

// The start screen's stops show on a first start only.
std::optional<std::string> ScreenTour::MissedOnStart() const {
    if (IsStartStop(screen_)) return "The " + screen_ + " screen shows on a first start only: " + kFreshDataDir;
    // Not a miss when the game already runs in the wanted language: asking for Hindi passes if
    // Hindi is set, though no panel was answered.
    if (language_ && !languageAnswered_ && LocalisationSystem::language != *language_) {
        return "The language is asked on a first start only: " + std::string(kFreshDataDir);
    }
    return std::nullopt;
}

std::optional<std::string> ScreenTour::OpenOnMainScreen() {
    const auto& stops = MainScreenStops();
    // The result is used without comparing it to end(): Walk has turned away unknown names, and
    // MissedOnStart the start stops, so a match exists.
    auto stop = std::find_if(stops.begin(), stops.end(), [this](const MainScreenStop& s) { return s.name == screen_; });
    for (const char* name : stop->presses) {
        if (auto problem = PressOnMainScreen(engine_.Find("Canvas"), name)) return problem;
    }
    // Waits once more, as an advertisement may have come up after the last press and would
    // otherwise be in the picture.
    if (auto problem = WaitOutAdvertisement()) return problem;
    for (int settle = 0; settle < kSettleFrames; ++settle) {
        if (!Step()) return std::string("The game quit on the main screen.");
    }
    return std::nullopt;
}

// A first visit opens with the walk-through over the whole screen; the other pictures are of the
// screen as a returning player finds it, with the walk-through done. Set each frame of the
// start-up, so that it holds when the main screen wakes.
void ScreenTour::SkipWalkThrough() const {
    if (screen_ == "walkthrough" || IsStartStop(screen_)) return;
    GameManager* manager = GameManager::Instance();
    // Without a manager or player data yet, the call does nothing and a later pass of the start-up
    // loop sets the mode.
    if (UserDataModel* player = manager ? manager->UserDataModelInstance.get() : nullptr) {
        player->MainScreenInstructionMode = GameEnums::CheckStatus::Disable;
    }
}

std::optional<std::string> ScreenTour::PressOnMainScreen(engine::GameObject* root, const std::string& name) {
    if (auto problem = WaitOutAdvertisement()) return problem;
    // A missing object and a button that cannot be pressed end in the same sentence.
    if (!SceneQuery::Press(SceneQuery::FindBelow(root, name))) return "The main screen shows no " + name + " to press.";
    for (int frame = 0; frame < kFramesAfterPress; ++frame) {
        if (!Step()) return "The game quit after " + name + " was pressed.";
    }
    return std::nullopt;
}

std::optional<std::string> ScreenTour::WaitOutAdvertisement() {
    // Step is handed over as the way to run frames, so time spent waiting uses the same frame
    // length and the same check for a quit.
    return AdvertisementWait::Out(engine_, [this] { return Step(); });
}

// Runs no frame of its own, so the picture shows the state in which Walk settled, at the size of
// the engine's screen.
std::optional<std::string> ScreenTour::SavePicture(const std::filesystem::path& file, const GameFonts& fonts) const {
    engine_.MakeCurrent();
    OffscreenCanvas canvas(engine::Screen::width(), engine::Screen::height());
    SceneRenderer renderer(canvas.renderer(), fonts, engine::Resources::AssetsDir() / "art");
    renderer.Render(engine::DisplayList::Collect(engine_));
    return canvas.SavePng(file);
}

}  // namespace huefall
