// The chosen language: the profile, the interface language, the font slot and the report.
#include <cstdlib>
#include <optional>
#include <string>

#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "support/FlowFixture.h"
#include "Reports.h"
#include "engine/ui/Text.h"
#include "flow/SystemLanguage.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall::test {
namespace {
using Language = GameEnums::Language;

// The number given to SetUserLanguage and the font slot are separate numberings: Hindi is number 1
// with slot 2, while Telugu is number 2 with slot 1.
struct LanguageCase {
    int number;
    Language language;
    int fontSlot;
    const char* reported;
};

class SetUserLanguageTest : public FlowFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SetUserLanguageTest, SetsProfileInterfaceAndFontAndReportsTheName) {
    const LanguageCase c = GetParam();
    Start();
    // A fresh profile replaces whatever Start left there, so the language found below was set by
    // this call.
    Manager().UserDataModelInstance = std::make_shared<UserDataModel>();
    Manager().SetUserLanguage(c.number);
    EXPECT_EQ(Manager().UserDataModelInstance->UserLanguage, c.language);
    // The language lives both in the profile and in this static, and the two have to agree after a
    // change.
    EXPECT_EQ(LocalisationSystem::language, c.language);
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(c.fontSlot).name);
    EXPECT_TRUE(Has(AppEvents(), std::string("user_selected_language_") + c.reported));
    EXPECT_TRUE(Has(HubEvents(), std::string("UserPreferedLanguage:") + c.reported));
}

// Numbers that name no language, here 42 and -1, fall back to English. Spanish shares slot 0 with
// English, while Marathi has the same value, 7, as number and slot.
INSTANTIATE_TEST_SUITE_P(Numbers, SetUserLanguageTest,
                         ::testing::Values(LanguageCase{42, Language::English, 0, "English"},
                                           LanguageCase{-1, Language::English, 0, "English"},
                                           LanguageCase{7, Language::Marathi, 7, "Marathi"},
                                           LanguageCase{1, Language::Hindi, 2, "Hindi"},
                                           LanguageCase{2, Language::Telugu, 1, "Telugu"},
                                           LanguageCase{3, Language::Tamil, 8, "Tamil"},
                                           LanguageCase{10, Language::Spanish, 0, "Spanish"}));

class StartSceneTest : public FlowFixture {};

TEST_F(StartSceneTest, TheHindiButtonShowsItsNameInTheLegacyEncoding) {
    Start();
    auto& label = *h_->Require("Canvas/LanguagePanel/IndianLanguages/Hindi/Text", true).GetComponent<engine::Text>();
    // Kruti Dev fonts draw Devanagari glyphs at Latin character codes, so the converted text is
    // readable only in a matching font. Text and slot are therefore checked together.
    EXPECT_EQ(label.text, ModifyHindiText::UnicodeToKrutiDev("हिन्दी"));
    EXPECT_EQ(FontSlots::Find(label.font), 2);
}

TEST_F(StartSceneTest, AReturningPlayerKeepsTheStoredLanguageAndItsFont) {
    Start();
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
    // Tamil is written straight into the profile, without SetUserLanguage, so no selection event
    // is raised here that would upset the last check.
    Manager().UserDataModelInstance->UserLanguage = Language::Tamil;
    Press("Canvas/TermsPanel/Agree");
    StepUntilScene(GameConstants::MainScreen, 10);
    // Nothing sets Tamil again after this point, so the second start has to take it from the
    // stored profile.
    Restart();
    Start();
    StepUntilScene(GameConstants::MainScreen, 10);
    EXPECT_EQ(LocalisationSystem::language, Language::Tamil);
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(8).name);
    EXPECT_FALSE(Has(AppEvents(), "user_selected_language_Tamil"));  // switched quietly
}

// Sets (or unsets, with nothing) a locale variable for the life of the object.
class LocaleVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the string
    // literals used here do.
    LocaleVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* was = std::getenv(name)) was_ = was;
        // An empty string sets the variable to empty, which is a different case from unsetting it
        // with nullopt.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~LocaleVariable() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> was_;
};

// The variables are consulted in the order LC_ALL, LC_MESSAGES, LANG, and the first non-empty one
// settles the result even when it names no supported language. With LC_ALL "C" and LANG
// "es_MX.UTF-8" the answer is therefore nothing, not Spanish. Region, encoding and modifier do not
// affect the outcome: "ta_IN@latin" gives Tamil.
TEST(SystemLanguageTest, TheFirstLocaleVariableSetNamesTheLanguageWhenTheGameSpeaksIt) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        std::optional<Language> expected;
    } cases[] = {
        {std::nullopt, std::nullopt, "es_MX.UTF-8", Language::Spanish},
        {std::nullopt, std::nullopt, "pt_BR", Language::Portuguese},
        {std::nullopt, "hi_IN.UTF-8", "es_MX.UTF-8", Language::Hindi},
        {"ta_IN@latin", "hi_IN.UTF-8", "es_MX.UTF-8", Language::Tamil},
        {"", "", "bn_BD.UTF-8", Language::Bengali},  // empty counts as unset
        {std::nullopt, std::nullopt, "de_DE.UTF-8", std::nullopt},
        {"C", std::nullopt, "es_MX.UTF-8", std::nullopt},  // LC_ALL decides, and C is no language
        {std::nullopt, std::nullopt, "POSIX", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, "en_GB.UTF-8", Language::English},
    };
    for (const Case& c : cases) {
        // All three are set or unset in each round, so a locale inherited from the machine cannot
        // decide a case. They are restored at the end of the round.
        const LocaleVariable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguage::FromEnvironment(), c.expected) << c.all.value_or("-") << " " << c.messages.value_or("-") << " "
                                                                  << c.lang.value_or("-");
    }
}

// A first start has no country to go by without network: the system's language is taken.
TEST_F(StartSceneTest, AFirstStartWithoutNetworkSpeaksTheSystemsLanguage) {
    // LC_ALL and LC_MESSAGES would outrank LANG, so they are cleared. The objects come before
    // Start and live to the end of the test, which keeps the settings in force for the whole
    // start.
    const LocaleVariable all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", "es_MX.UTF-8");
    Start();
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
    EXPECT_EQ(Manager().UserDataModelInstance->UserLanguage, Language::Spanish);
    EXPECT_EQ(LocalisationSystem::language, Language::Spanish);
}

// FromEnvironment returns nothing for de_DE, as the table above shows, so the English expected
// here is the fallback applied during the start.
TEST_F(StartSceneTest, AFirstStartInALanguageTheGameLacksSpeaksEnglish) {
    const LocaleVariable all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", "de_DE.UTF-8");
    Start();
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
    EXPECT_EQ(Manager().UserDataModelInstance->UserLanguage, Language::English);
}

}  // namespace
}  // namespace huefall::test
