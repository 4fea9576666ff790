// The first start with network: the geolocation answer decides the language panel.
#include <chrono>
#include <optional>
#include <string>

#include "platform/InstallPlace.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "support/FlowFixture.h"
#include "support/LocalServer.h"
#include "Reports.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "flow/GeoLocation.h"
#include "platform/Permission.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall::test {
namespace {

// Starts the game with the network reported as reachable and checks where the location answer
// leads: to a language panel or straight to the terms. StartWithNetwork fills engine::Settings and
// then starts, Outcome steps until one of the two panels shows, and the tests go on to read
// events, manager fields and captions. The answer comes from a LocalServer, from an address that
// refuses connections, or from a fixed country in the settings. Tests that start several times
// close the engine between rounds. The parser of the answer is also tested alone, without the
// engine.
constexpr const char* kTerms = "Canvas/TermsPanel";
constexpr const char* kLanguages = "Canvas/LanguagePanel";

// The country in the packed profile, which is what the player's record must still hold when the
// lookup does not change it.
std::optional<std::string> PackedCountry() {
    return DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record->UserCountry;
}

class LocationTest : public FlowFixture {
protected:
    // The settings have to be in place before Start, because the lookup belongs to the start-up.
    // An empty address means no lookup at all.
    void StartWithNetwork(const std::string& url, double limitSeconds = 2) {
        engine::Settings::Set("network.reachable", true);
        engine::Settings::Set("location.url", url);
        engine::Settings::Set("location.timeoutSeconds", limitSeconds);
        Start();
    }
    // Steps until the language panel or the terms panel shows; which one it was.
    std::string Outcome() {
        std::string seen;
        StepUntil([&] {
            if (Showing(kLanguages)) seen = "languages";
            // Checked second, so the terms win should both panels show in the same step.
            if (Showing(kTerms)) seen = "terms";
            return !seen.empty();
        }, 60, "a panel");
        return seen;
    }
};

TEST_F(LocationTest, IndiaOffersTheIndianLanguagesAndTheChoiceGoesOnToTheTerms) {
    LocalServer server({R"({"status":"success","country":"India","city":"Pune"})"}, 0);
    StartWithNetwork(server.Url("/json"));
    ASSERT_EQ(Outcome(), "languages");
    EXPECT_TRUE(Showing("Canvas/LanguagePanel/IndianLanguages"));
    EXPECT_FALSE(Showing("Canvas/LanguagePanel/SpanishPortuguese"));
    EXPECT_TRUE(Has(AppEvents(), "language_screen_presented_"));
    EXPECT_TRUE(Has(AppEvents(), "Net_Available"));
    EXPECT_EQ(Manager().UserDataModelInstance->UserCountry, "India");
    EXPECT_EQ(Manager().AdPlayingLevel, 2);
    EXPECT_EQ(Manager().data.Country, "India");
    EXPECT_EQ(InstallPlace::Current().country, "India") << "the analytics batches name the country";
    // Comparing the whole list also fixes the order, fine before coarse, and that each is
    // requested once.
    EXPECT_EQ(Permission::Requested(), (std::vector<std::string>{Permission::FineLocation, Permission::CoarseLocation}));

    Press("Canvas/LanguagePanel/IndianLanguages/Hindi");
    EXPECT_TRUE(Has(AppEvents(), "user_selected_language_Hindi"));
    EXPECT_TRUE(Has(HubEvents(), "UserPreferedLanguage:Hindi"));
    EXPECT_EQ(LocalisationSystem::language, GameEnums::Language::Hindi);
    EXPECT_EQ(InstallPlace::Current().language, "Hindi");
    // Hindi takes its font from slot 2, while Portuguese in the Peru test takes slot 0.
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(2).name);
    // The panels are compared one step after the press, once the change has taken effect.
    h_->Step();
    EXPECT_FALSE(Showing(kLanguages));
    EXPECT_TRUE(Showing(kTerms));
}

// Every caption of the terms page speaks the language just chosen.
TEST_F(LocationTest, TheTermsPageButtonsSpeakTheChosenLanguage) {
    // The button is a path below the language panel. The two captions are written in Unicode and
    // converted before the comparison where the font needs it.
    struct Case {
        const char* country;
        const char* button;
        const char* disagree;
        const char* policy;
        bool legacyFont;  // Hindi is drawn with a legacy-encoded font
    };
    // Hindi and Tamil share a panel but differ in font encoding, and Portuguese comes from the
    // other panel.
    for (const Case& c : {Case{"India", "IndianLanguages/Hindi", "असहमत", "गोपनीयता नीति", true},
                          Case{"India", "IndianLanguages/Tamil", "ஏற்கவில்லை", "தனியுரிமைக் கொள்கை", false},
                          Case{"Chile", "SpanishPortuguese/Portuguese", "Discordo", "Política de privacidade", false}}) {
        // A legacy-encoded font draws its letters from other character codes, so the caption holds
        // converted text and would never equal the Unicode original.
        const auto shown = [&](const char* text) { return c.legacyFont ? ModifyHindiText::UnicodeToKrutiDev(text) : std::string(text); };
        engine::Settings::Set("location.country", c.country);
        // Nothing answers at this address, so the panel can only be due to the fixed country.
        StartWithNetwork(LocalServer::RefusingUrl());
        ASSERT_EQ(Outcome(), "languages") << c.button;
        Press(std::string(kLanguages) + "/" + c.button);
        StepUntil([&] { return Showing(kTerms); }, 10, "the terms page");
        const auto caption = [&](const char* button) {
            return h_->Require(std::string(kTerms) + "/" + button + "/Text").GetComponent<engine::Text>();
        };
        EXPECT_EQ(caption("Disagree")->text, shown(c.disagree)) << c.button;
        EXPECT_EQ(caption("PrivacyPolicy")->text, shown(c.policy)) << c.button;
        // Text and font must match: converted Hindi is readable only in its own font.
        EXPECT_EQ(caption("PrivacyPolicy")->font, Manager().LoadedFontAsset) << c.button;
        // Ends this round's game so that the next one starts with its own country and language.
        CloseEngine();
    }
}

// A fixed country stands in for the lookup, which is then not asked at all.
TEST_F(LocationTest, AFixedCountryIsTakenWithoutALookup) {
    struct Case {
        const char* country;
        const char* panel;  // empty: no language panel, straight on to the terms
    };
    for (const Case& c : {Case{"India", "Canvas/LanguagePanel/IndianLanguages"}, Case{"Chile", "Canvas/LanguagePanel/SpanishPortuguese"},
                          Case{"Norway", ""}}) {
        engine::Settings::Set("location.country", c.country);
        StartWithNetwork(LocalServer::RefusingUrl());
        ASSERT_EQ(Outcome(), *c.panel ? "languages" : "terms") << c.country;
        // An empty panel name satisfies the check at once, without Showing being asked for an
        // empty path.
        EXPECT_TRUE(!*c.panel || Showing(c.panel)) << c.country;
        // The country is noted even for Norway, which gets no language panel.
        EXPECT_EQ(Manager().data.Country, c.country);
        CloseEngine();
    }
}

TEST_F(LocationTest, PeruOffersSpanishAndPortugueseAndTheDelayedAdvertisementLevel) {
    // The status is in capitals here and in small letters for India: case does not matter.
    LocalServer server({R"({"status":"SUCCESS","country":"Peru"})"}, 0);
    StartWithNetwork(server.Url("/json"));
    ASSERT_EQ(Outcome(), "languages");
    EXPECT_TRUE(Showing("Canvas/LanguagePanel/SpanishPortuguese"));
    EXPECT_FALSE(Showing("Canvas/LanguagePanel/IndianLanguages"));
    // India and Germany get level 2 instead.
    EXPECT_EQ(Manager().AdPlayingLevel, 6);
    EXPECT_EQ(Manager().UserDataModelInstance->UserCountry, "Peru");
    Press("Canvas/LanguagePanel/SpanishPortuguese/Portuguese");
    EXPECT_EQ(LocalisationSystem::language, GameEnums::Language::Portuguese);
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(0).name);
}

TEST_F(LocationTest, AnyOtherCountryKeepsTheLanguageAndTheCountry) {
    LocalServer server({R"({"status":"success","country":"Germany"})"}, 0);
    StartWithNetwork(server.Url("/json"));
    ASSERT_EQ(Outcome(), "terms");
    EXPECT_TRUE(Has(AppEvents(), "language_screen_notPresented_"));
    EXPECT_TRUE(Has(AppEvents(), "user_selected_language_English"));
    // The lookup succeeded, yet Germany is not written to the profile, which keeps the packed
    // country.
    EXPECT_EQ(Manager().UserDataModelInstance->UserCountry, PackedCountry());
    EXPECT_EQ(Manager().AdPlayingLevel, 2);
}

// Whatever goes wrong with the lookup, there is no panel and the start-up goes on.
struct BadAnswer {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::optional<LocalServer::Get> answer;  // none: nothing listens
};

class LocationFailureTest : public LocationTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(LocationFailureTest, FallsBackToTheTermsWithoutAPanel) {
    // Declared outside the condition so that the server, when there is one, lives until the test
    // ends.
    std::optional<LocalServer> server;
    if (GetParam().answer) server.emplace(*GetParam().answer, 0);
    // Kept short because the server that never answers uses up the whole limit.
    const double limit = 0.5;
    StartWithNetwork(server ? server->Url("/json") : LocalServer::RefusingUrl(), limit);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(Outcome(), "terms");
    // Real time, not stepped time: 0.5 seconds for the lookup plus 3 for the rest of the start-up.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), limit + 3);
    EXPECT_TRUE(Has(AppEvents(), "language_screen_notPresented_"));
    EXPECT_FALSE(Has(AppEvents(), "language_screen_presented_"));
    EXPECT_EQ(Manager().AdPlayingLevel, Manager().MinimumAdPlayingLevel);
    EXPECT_EQ(Manager().UserDataModelInstance->UserCountry, PackedCountry());
    // Unlike the profile, which falls back on its packed country, the place stays empty rather
    // than naming a country nobody confirmed.
    EXPECT_EQ(InstallPlace::Current().country, "") << "no answer: the country is not known";
}

// Each answer fails in its own way: no JSON, JSON that is no object, an object with a failed
// status, or no reply. The large one is otherwise a good answer for India, so only its size, 5 <<
// 20 or 5242880 bytes of padding, can keep the panel away.
INSTANTIATE_TEST_SUITE_P(
    Answers, LocationFailureTest,
    ::testing::Values(BadAnswer{"Empty", LocalServer::Get{""}},
                      BadAnswer{"HtmlPage", LocalServer::Get{"<html><body>502 Bad Gateway</body></html>", false, "text/html"}},
                      BadAnswer{"StatusFail", LocalServer::Get{R"({"status":"fail","message":"private range"})"}},
                      BadAnswer{"JsonArray", LocalServer::Get{R"(["India"])"}},
                      BadAnswer{"FiveMegabytes", LocalServer::Get{R"({"status":"success","country":"India","pad":")" +
                                                                       std::string(5 << 20, 'x') + "\"}"}},
                      BadAnswer{"NeverAnswers", LocalServer::Get{"", true}},
                      BadAnswer{"Refused", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationTest, NoAddressConfiguredMeansNoLookup) {
    StartWithNetwork("");
    EXPECT_EQ(Outcome(), "terms");
    EXPECT_TRUE(Has(AppEvents(), "language_screen_notPresented_"));
}

TEST(GeoLocationTest, ReadsStatusAndCountryOfAJsonObjectOnly) {
    auto ok = GeoLocation::Parse(R"({"status":"Success","country":"Chile","lat":1})");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_EQ(ok->Country, "Chile");
    EXPECT_FALSE(GeoLocation::Parse("").has_value());
    // Valid JSON, but not an object, so there is no result at all.
    EXPECT_FALSE(GeoLocation::Parse("null").has_value());
    // An object with fields of the wrong type still gives a result: the number is not a success
    // and the list leaves the country empty.
    auto wrongTypes = GeoLocation::Parse(R"({"status":1,"country":["India"]})");
    ASSERT_TRUE(wrongTypes);
    EXPECT_FALSE(wrongTypes->Succeeded());
    EXPECT_EQ(wrongTypes->Country, "");
}

}  // namespace
}  // namespace huefall::test
