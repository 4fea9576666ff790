// The country from an IP geolocation lookup, the language panels and the language's font.
#include <array>
#include <cctype>
#include <chrono>
#include <future>
#include <string_view>

#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "flow/FlowReports.h"
#include "flow/GameManager.h"
#include "flow/SystemLanguage.h"
#include "platform/HttpClient.h"
#include "platform/InstallPlace.h"
#include "platform/LocationService.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using Language = GameEnums::Language;
// One-second waits, so the location service holds the start-up for about ten seconds at most.
constexpr int kLocationWaits = 10;
constexpr int kIndianPanel = 0;
constexpr int kLatinAmericanPanel = 1;
constexpr const char* kUrlSetting = "location.url";
constexpr const char* kSecondsSetting = "location.timeoutSeconds";
constexpr const char* kBytesSetting = "location.maxBytes";
// A fixed country in place of the lookup: a kiosk, or pictures of a country's panels.
constexpr const char* kCountrySetting = "location.country";

constexpr std::array<std::string_view, 7> kLatinAmerica = {GameConstants::Brazil, GameConstants::Mexico, GameConstants::Argentina,
                                                           GameConstants::Peru,   GameConstants::Ecuador, GameConstants::Colombia,
                                                           GameConstants::Chile};

// Numbers from 0 up to Spanish pass, and anything else, such as -1, becomes English.
// SetUserLanguage indexes the name table with the result, so this range check has to come first.
Language LanguageOf(int32_t number) {
    return number >= 0 && number <= static_cast<int32_t>(Language::Spanish) ? static_cast<Language>(number) : Language::English;
}

std::string FontOf(Language language) { return std::string(FontSlots::Get(FontSlots::ForLanguage(language)).name); }

// The first characters of an answer, printable, for a log line.
std::string Opening(const std::string& body) {
    constexpr size_t kShown = 40;
    std::string shown;
    // The cast is needed because isprint is undefined for negative char values. Line breaks turn
    // into spaces, which keeps the log entry on one line.
    for (char c : body.substr(0, kShown)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : ' ';
    return body.size() > kShown ? shown + "..." : shown;
}

// The defaults of Limits stand wherever a setting is absent. The byte limit passes through a
// double because settings are read as numbers of that type.
HttpClient::Limits LookupLimits() {
    HttpClient::Limits limits;
    limits.seconds = engine::Settings::GetNumber(kSecondsSetting, limits.seconds);
    limits.maxBytes = static_cast<size_t>(engine::Settings::GetNumber(kBytesSetting, static_cast<double>(limits.maxBytes)));
    return limits;
}
}  // namespace

// Each way out leads on to StartPrivacySequence: directly, through SetUserLanguage, or later, when
// the player picks from a language panel. A new branch has to do the same, or the start-up stops
// here.
engine::Task GameManager::GettingLocation() {
    LocationService::Start();
    int waits = 0;
    while (LocationService::status() == LocationService::Status::Initializing && waits < kLocationWaits) {
        co_await engine::WaitForSeconds{1};
        ++waits;
    }
    std::optional<GeoLocation> answer;
    const std::string fixedCountry = engine::Settings::GetString(kCountrySetting, "");
    // The status "success" lets a fixed country pass the same Succeeded test as a looked-up one,
    // and a set answer skips the request below.
    if (!fixedCountry.empty()) answer = GeoLocation{"success", fixedCountry};
    const std::string url = engine::Settings::GetString(kUrlSetting, "");
    const bool gaveUp = waits == kLocationWaits && LocationService::status() == LocationService::Status::Failed;
    if (!answer && !gaveUp && !url.empty()) {
        std::future<HttpClient::Result> pending = HttpClient::GetAsync(url, LookupLimits());
        // Frames go on while the lookup runs; a short wait keeps a headless loop from spinning.
        while (pending.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) co_await engine::NextFrame{};
        HttpClient::Result result = pending.get();
        if (result.body) answer = GeoLocation::Parse(*result.body);
        if (!result.body) engine::Debug::Log("The location lookup failed: " + result.error + ".");
        if (result.body && !answer) {
            engine::Debug::Log("The location lookup answered something other than a JSON object (it begins \"" +
                               Opening(*result.body) + "\"); check location.url.");
        }
    }
    LocationService::Stop();  // its position is never used
    // An answer that reports failure is kept here too, so data alone does not prove that a country
    // was found; the install place gets an empty country in that case.
    if (answer) data = *answer;
    InstallPlace::SetCountry(answer && answer->Succeeded() ? answer->Country : "");
    if (!answer || !answer->Succeeded()) {
        FlowReports::LanguageScreen(false);
        AdPlayingLevel = MinimumAdPlayingLevel;
        // No country: the system's language, when the game speaks it.
        if (auto system = SystemLanguage::FromEnvironment()) {
            // SetUserLanguage starts the privacy sequence itself, so the other branch calls it
            // directly and no path starts it twice.
            SetUserLanguage(static_cast<int32_t>(*system));
        } else {
            StartPrivacySequence();
        }
        co_return;
    }
    const std::string& country = answer->Country;
    const bool india = country == GameConstants::India;
    const bool latin = std::find(kLatinAmerica.begin(), kLatinAmerica.end(), country) != kLatinAmerica.end();
    // These countries offer several languages, so nothing is chosen for the player. The country is
    // written to the profile in this branch, and India keeps the minimum advertisement level while
    // the Latin American ones take the delayed level.
    if (india || latin) {
        FlowReports::LanguageScreen(true);
        ShowLanguagePanel(india ? kIndianPanel : kLatinAmericanPanel);
        if (UserDataModelInstance) UserDataModelInstance->UserCountry = country;
        AdPlayingLevel = india ? MinimumAdPlayingLevel : DelayedAdMinimumPlayingLevel;
        co_return;  // the player's choice goes on
    }
    FlowReports::LanguageScreen(false);
    AdPlayingLevel = MinimumAdPlayingLevel;
    // For any other country the language already set in LocalisationSystem is confirmed, which
    // also fills in the profile, the font and the reports.
    SetUserLanguage(static_cast<int32_t>(LocalisationSystem::language));
}

void GameManager::ShowLanguagePanel(int subPanel) {
    engine::GameObject* panel = languageUI.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Siblings are switched off as the chosen child goes on, so a panel left active earlier cannot
    // show beside it.
    for (int i = 0; i < panel->childCount(); ++i) panel->GetChild(i)->SetActive(i == subPanel);
}

// The profile, the text system and the font are set before StartPrivacySequence, so that what it
// shows can use the chosen language. The panel is closed here as well, since this is also the way
// on from the player's choice.
void GameManager::SetUserLanguage(int32_t languageNo) {
    const Language language = LanguageOf(languageNo);
    if (UserDataModelInstance) UserDataModelInstance->UserLanguage = language;
    LocalisationSystem::language = language;
    InstallPlace::SetLanguage(std::string(EnumNames<Language>::names[static_cast<size_t>(language)]));
    LoadedFontAsset = FontOf(language);
    FlowReports::PreferedLanguage(std::string(EnumNames<Language>::names[static_cast<size_t>(language)]));
    if (engine::GameObject* panel = languageUI.Get()) panel->SetActive(false);
    StartPrivacySequence();
}

// Changes the font alone before going on; the profile, LocalisationSystem::language and the
// language panel stay as they are.
void GameManager::SwitchPreferedLanguage(int32_t languageNo) {
    LoadedFontAsset = FontOf(LanguageOf(languageNo));
    StartPrivacySequence();
}

}  // namespace huefall
