// The chosen language: the profile, the interface language, the font slot and the report.
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "support/FlowFixture.h"
#include "Reports.h"
#include "engine/ui/Text.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall::test {
namespace {
using Language = GameEnums::Language;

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
    Manager().UserDataModelInstance = std::make_shared<UserDataModel>();
    Manager().SetUserLanguage(c.number);
    EXPECT_EQ(Manager().UserDataModelInstance->UserLanguage, c.language);
    EXPECT_EQ(LocalisationSystem::language, c.language);
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(c.fontSlot).name);
    EXPECT_TRUE(Has(AppEvents(), std::string("user_selected_language_") + c.reported));
    EXPECT_TRUE(Has(HubEvents(), std::string("UserPreferedLanguage:") + c.reported));
}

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
    EXPECT_EQ(label.text, ModifyHindiText::UnicodeToKrutiDev("हिन्दी"));
    EXPECT_EQ(FontSlots::Find(label.font), 2);
}

TEST_F(StartSceneTest, AReturningPlayerKeepsTheStoredLanguageAndItsFont) {
    Start();
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
    Manager().UserDataModelInstance->UserLanguage = Language::Tamil;
    Press("Canvas/TermsPanel/Agree");
    StepUntilScene(GameConstants::MainScreen, 10);
    Restart();
    Start();
    StepUntilScene(GameConstants::MainScreen, 10);
    EXPECT_EQ(LocalisationSystem::language, Language::Tamil);
    EXPECT_EQ(Manager().LoadedFontAsset, FontSlots::Get(8).name);
    EXPECT_FALSE(Has(AppEvents(), "user_selected_language_Tamil"));  // switched quietly
}

}  // namespace
}  // namespace huefall::test
