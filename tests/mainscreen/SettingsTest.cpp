#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MainScreenFixture.h"
#include "ads/AdProvider.h"
#include "ads/GameAdManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameMusic.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "services/AudioManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall::test {
namespace {

// Counts the banner requests that reach the provider and reports each as shown. The test keeps its
// own shared pointer, so it can read the count after handing the provider to the ad manager.
class BannerNetwork : public AdProvider {
public:
    bool ShowBannerAd() override {
        ++banners;
        return true;
    }
    int banners = 0;
};

// Keeps the names in the order they were logged, which lets the tests compare sequences and not
// just presence.
std::vector<std::string> Logged() {
    std::vector<std::string> names;
    for (const auto& event : FirebaseCustomAnalytics::Instance()->Logged()) names.push_back(event.name);
    return names;
}

TEST(MainScreenStartTest, TheBannerFollowsTheRemoteSetting) {
    for (bool playable : {true, false}) {
        SCOPED_TRACE(playable);
        MainScreenHarness game;
        auto network = std::make_shared<BannerNetwork>();
        GameAdManager::Instance()->SetProvider(network);
        // Set before Open, because opening the screen is what asks for the banner.
        GameManager::Instance()->IsBannerAdPlayable = playable;
        game.Open();
        EXPECT_EQ(network->banners, playable ? 1 : 0);
        // The request is logged whether or not banners are allowed. When the setting is off, a
        // third event records the refusal and the provider is not called.
        std::vector<std::string> expected = {"MainScreenLaunch", "mainadengine_bannerAd_requested"};
        if (!playable) expected.push_back("mainadengine_bannerAd_remoteconfigfalse");
        EXPECT_EQ(Logged(), expected);
        EXPECT_EQ(AnalyticsManager::Instance()->Raised().front().name, "UserAtMainScreen");
    }
}

TEST(MainScreenStartTest, TheSettingsShowTheVersionAndButtonsReportThemselves) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    EXPECT_EQ(screen.parts.versionLabel->text, "v5.6");
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    game.h->PressButton("Canvas/ShieldButton");
    game.h->PressButton("Canvas/TopBar/CoinPanel");
    const std::vector<std::string> all = Logged();
    // Opening logs events of its own, so only the last three are compared, in the order of the
    // presses. The subtraction needs at least three entries in the list.
    const std::vector<std::string> tail(all.end() - 3, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"mainScreen_buttons_Settings_Button", "mainScreen_buttons_Shield_Button",
                                              "mainScreen_buttons_Coins_Button"}));
    EXPECT_EQ(screen.parts.coinGoldLabel->text, std::to_string(game.Player().GoldCoins));
    // Pressing the coin panel fills the gold label and starts the animator; Gold(false) stops it
    // again.
    EXPECT_TRUE(screen.parts.coinAnimator->enabled());
    screen.Gold(false);
    EXPECT_FALSE(screen.parts.coinAnimator->enabled());
}

TEST(LanguageTest, SpanishSwitchesFontAndLabelsWhileHindiStaysHindi) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    screen.SetUserLanguage(static_cast<int>(GameEnums::Language::Spanish));
    EXPECT_EQ(game.Player().UserLanguage, GameEnums::Language::Spanish);
    EXPECT_EQ(LocalisationSystem::language, GameEnums::Language::Spanish);
    EXPECT_EQ(GameManager::Instance()->LoadedFontAsset, FontSlots::Get(0).name);
    // ASSERT rather than EXPECT, since the loop uses one index for both lists and would read past
    // the shorter one.
    ASSERT_EQ(screen.buttonAndPanel.size(), screen.buttonAndPanelKeys.size());
    for (size_t i = 0; i < screen.buttonAndPanel.size(); ++i) {
        EXPECT_EQ(screen.buttonAndPanel[i].textName->text, LocalisationSystem::GetLocalisedValue(screen.buttonAndPanelKeys[i]).value_or(""))
            << screen.buttonAndPanelKeys[i];
    }
    EXPECT_EQ(screen.buttonAndPanel.front().textName->font, FontSlots::Get(0).name);
    // The Hindi entry must stay readable whatever language is chosen, so it keeps font slot 2
    // while the other labels move to slot 0. Its text is compared in the converted form that
    // UnicodeToKrutiDev produces, not as plain Unicode.
    EXPECT_EQ(screen.hindiLanguageLabel->font, FontSlots::Get(2).name);
    EXPECT_EQ(screen.hindiLanguageLabel->text, ModifyHindiText::UnicodeToKrutiDev(std::string_view("हिन्दी")));
    // SetUserLanguage changed the static language, so English is put back for the tests that
    // follow.
    LocalisationSystem::language = GameEnums::Language::English;
}

TEST(LanguageTest, EachLanguageTakesItsFontAndOtherNumbersOnlyRefresh) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    // Indexed by language number, with the font slot as value: language 3 takes slot 8, while 0, 9
    // and 10 share slot 0.
    const int fonts[] = {0, 2, 1, 8, 6, 5, 3, 7, 4, 0, 0};
    for (int language = 0; language < 11; ++language) {
        screen.SetUserLanguage(language);
        EXPECT_EQ(GameManager::Instance()->LoadedFontAsset, FontSlots::Get(fonts[language]).name) << language;
    }
    // A marker text makes the refresh visible. Number 11 is past the last language, so the player
    // keeps Spanish, set by the loop's last pass with 10, yet the labels are written again.
    screen.buttonAndPanel.front().textName->text = "stale";
    screen.SetUserLanguage(11);
    EXPECT_EQ(game.Player().UserLanguage, GameEnums::Language::Spanish);
    EXPECT_NE(screen.buttonAndPanel.front().textName->text, "stale");
    LocalisationSystem::language = GameEnums::Language::English;
}

// Child 0 of the language panel is the picker for India and child 1 the one for other countries.
// An empty country counts as another country, so one picker is showing in each case.
TEST(LanguageTest, ThePickerFollowsTheCountry) {
    for (const char* country : {"India", "Brazil", ""}) {
        SCOPED_TRACE(country);
        MainScreenHarness game;
        game.Player().UserCountry = country;
        MainScreenManager& screen = game.Open();
        game.h->PressButton("Canvas/TopBar/SettingsButton");
        game.h->PressButton("Canvas/SettingsPanel/Card/LanguageButton");
        const bool india = std::string(country) == "India";
        EXPECT_EQ(screen.parts.languagePanel->GetChild(0)->activeSelf(), india);
        EXPECT_EQ(screen.parts.languagePanel->GetChild(1)->activeSelf(), !india);
    }
}

TEST(VolumeTest, TheSlidersSetTheVolumesAndTheProfile) {
    MainScreenHarness game;
    // The two stored values differ, so sliders wired to the wrong setting would be noticed.
    // Opening must show them without writing anything else over them.
    game.Player().Music->GameMusicStatus = 0.5f;
    game.Player().Music->GameSoundStatus = 0.1f;
    MainScreenManager& screen = game.Open();
    EXPECT_FLOAT_EQ(screen.GameMusicSlider()->value(), 0.5f);  // shown as stored
    EXPECT_FLOAT_EQ(screen.GameSoundEffectsSlider()->value(), 0.1f);
    screen.GameMusicSlider()->SetValue(0.25f);
    screen.GameSoundEffectsSlider()->SetValue(0.75f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicAudioSource->volume(), 0.25f);
    // One slider drives the source of each sound in the list, while the music has a single source
    // of its own.
    for (const Sound& sound : AudioManager::Instance()->sounds) EXPECT_FLOAT_EQ(sound.source->volume(), 0.75f) << sound.name;
    EXPECT_FLOAT_EQ(game.Player().Music->GameMusicStatus, 0.25f);
    EXPECT_FLOAT_EQ(game.Player().Music->GameSoundStatus, 0.75f);
}

TEST(LinkTest, SocialAndPrivacyPagesOpenTheConfiguredAddresses) {
    MainScreenHarness game;
    engine::Settings::Set("links.facebookPage", "https://example.org/fb");
    engine::Settings::Set("links.instagramPage", "https://example.org/ig");
    engine::Settings::Set("links.twitterPage", "https://example.org/tw");
    engine::Settings::Set("links.privacyPage", "https://example.org/privacy");
    MainScreenManager& screen = game.Open();
    std::vector<std::string> opened;
    // Records the address instead of opening a browser. The lambda holds a reference to the local
    // list, so it must not be called after this test ends.
    screen.openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // Names are matched exactly, including case: FaceBook opens its page, but Facebook, MySpace
    // and the empty name open nothing and raise no alert. That leaves three pages here, and the
    // privacy button adds the fourth.
    for (const char* name : {"FaceBook", "Instagram", "Twitter", "Facebook", "MySpace", ""}) screen.SocialNetworkConnection(name);
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    game.h->PressButton("Canvas/SettingsPanel/Card/PrivacyButton");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/fb", "https://example.org/ig", "https://example.org/tw",
                                                "https://example.org/privacy"}));
    EXPECT_EQ(game.AlertText(), "");
    // A false result means that the page could not be opened; the alert then has to contain the
    // address, so the player can still read it.
    screen.openUrl = [](const std::string&) { return false; };
    screen.TermsAndConditionsWebsite();
    EXPECT_NE(game.AlertText().find("https://example.org/privacy"), std::string::npos) << game.AlertText();
    // An empty address is a different case from a failed opening: the player gets a fixed message
    // with no address in it.
    engine::Settings::Set("links.twitterPage", "");
    screen.SocialNetworkConnection("Twitter");
    EXPECT_EQ(game.AlertText(), "The page is not available in this version of the game.");
    engine::Settings::Clear();
}

// A deployment fills the pages in; until then each is empty (the button says so), never a page
// of another scheme.
TEST(LinkTest, ThePackedSettingsHoldSecureWebAddressesOrNone) {
    // Drops values set by other tests, so that only the packed defaults are examined.
    engine::Settings::Clear();
    engine::Settings::LoadDefaults();
    for (const char* key : {"links.facebookPage", "links.instagramPage", "links.twitterPage", "links.privacyPage"}) {
        // The fallback tells a missing key from an empty one: a missing key returns (none) and
        // fails, while an empty page is allowed.
        ASSERT_NE(engine::Settings::GetString(key, "(none)"), "(none)") << key;
        const std::string page = engine::Settings::GetString(key, "");
        EXPECT_TRUE(page.empty() || page.starts_with("https://")) << key << ": " << page;
    }
    engine::Settings::Clear();
}

TEST(QuitTest, QuitSavesTheCatalogueAndTheProfileAndEnds) {
    MainScreenHarness game;
    game.Player().GoldCoins = 4321;
    // The catalogue and the profile are separate records, so one value is changed in each to show
    // that quitting saves both.
    game.LevelAt(0, 1).LevelStatus = Status::Inprogress;
    game.Open();
    game.h->PressButton("Canvas/TopBar/SettingsButton");
    game.h->PressButton("Canvas/SettingsPanel/Card/ExitButton");
    EXPECT_TRUE(game.h->engine().QuitRequested());
    // Loaded through new managers, so the values come from storage and not from the objects
    // changed above.
    auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::UserDataModelState);
    auto catalogue = DataLoadSaveManager<GameDataModel>().Load(GameConstants::GameObjectState);
    ASSERT_TRUE(profile.record) << profile.error;
    ASSERT_TRUE(catalogue.record) << catalogue.error;
    // Stored shows that the profile was really read from the saved record, so the gold check below
    // says something about the save.
    EXPECT_EQ(profile.source, RecordSource::Stored);
    EXPECT_EQ(profile.record->GoldCoins, 4321);
    EXPECT_EQ(catalogue.record->EpisodeList->at(0)->LevelList->at(1)->LevelStatus, Status::Inprogress);
    EXPECT_TRUE(std::filesystem::exists(game.dir / "prefs.sqlite3"));
}

}  // namespace
}  // namespace huefall::test
