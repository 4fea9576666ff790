/*
 * Checks that the dialogs' sentences exist in each language and reach the player in the chosen
 * one. The first test reads the text tables directly. The other two open a main screen for each
 * case, change a link setting, choose the language, call the link's handler and read the alert
 * that appears. The settings and the current language are static, so each pass clears the settings
 * and each of these tests ends by putting English back.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "mainscreen/MainScreenFixture.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {

using Language = GameEnums::Language;

// Holds addresses instead of copies, because strings defined in another source file may not be
// constructed yet when this table is initialised.
const std::string* const kDialogKeys[] = {
    &ButtonAndPanelText::PageUnavailable, &ButtonAndPanelText::PrivacyPageUnavailable,
    &ButtonAndPanelText::PageNotOpened,   &ButtonAndPanelText::ProgressNotSaved,
    &ButtonAndPanelText::LevelNotReady,   &ButtonAndPanelText::ColourSymbolsNotSaved,
};

// Each dialog has its own sentence in each of the eleven languages, not the English one again.
TEST(DialogLanguage, EveryDialogKeyHasATextInEveryLanguage) {
    // No main screen is opened in this test, so it calls Init itself before asking for a table.
    LocalisationSystem::Init();
    // The loop casts 0 to 10 to the enum, so a language added to it is tested only once this
    // bound, and the one in the last test, are raised.
    for (int value = 0; value <= 10; ++value) {
        const auto language = static_cast<Language>(value);
        SCOPED_TRACE(std::string(LocalisationSystem::ColumnCode(language)));
        for (const std::string* key : kDialogKeys) {
            const std::string* text = LocalisationSystem::TableFor(language).Find(*key);
            // Find answers with a pointer that may be null, and the lines below read through it,
            // so a missing text has to end the test here.
            ASSERT_TRUE(text && !text->empty()) << *key;
            if (language != Language::English) {
                EXPECT_NE(*text, *LocalisationSystem::TableFor(Language::English).Find(*key)) << *key;
            }
        }
        // PageNotOpened is one of the keys checked above, so the pointer is known to be set. Its
        // sentence must carry the {} that the address replaces, or the address would have no place
        // in it.
        const std::string* withAddress = LocalisationSystem::TableFor(language).Find(ButtonAndPanelText::PageNotOpened);
        EXPECT_NE(withAddress->find("{}"), std::string::npos);
    }
}

struct Shown {
    Language language;
    const char* part;  // a piece of the sentence the player reads
};

// The page a build has no address for, in the language the player chose, with its font.
TEST(DialogLanguage, AMissingPageIsToldInThePlayersLanguage) {
    const Shown cases[] = {{Language::English, "not available"}, {Language::Spanish, "no está disponible"},
                           {Language::Portuguese, "não está disponível"}, {Language::Tamil, "கிடைக்காது"}};
    for (const Shown& c : cases) {
        MainScreenHarness game;
        engine::Settings::Set("links.twitterPage", "");
        MainScreenManager& screen = game.Open();
        screen.SetUserLanguage(static_cast<int>(c.language));
        screen.SocialNetworkConnection("Twitter");
        EXPECT_NE(game.AlertText().find(c.part), std::string::npos) << game.AlertText();
        EXPECT_EQ(screen.parts.dialogAlert->font, GameManager::Instance()->LoadedFontAsset);
        // The setting must not carry over into the next language's harness.
        engine::Settings::Clear();
    }
    LocalisationSystem::language = Language::English;
}

// An address keeps its letters: in Hindi the sentence around it is shown in Unicode Devanagari.
TEST(DialogLanguage, APageThatCannotOpenNamesItsAddressInEveryLanguage) {
    for (int value = 0; value <= 10; ++value) {
        const auto language = static_cast<Language>(value);
        SCOPED_TRACE(std::string(LocalisationSystem::ColumnCode(language)));
        MainScreenHarness game;
        engine::Settings::Set("links.privacyPage", "https://example.org/privacy");
        MainScreenManager& screen = game.Open();
        screen.SetUserLanguage(value);
        // Replacing the opener with one that reports failure leads to the dialog without starting
        // a browser.
        screen.openUrl = [](const std::string&) { return false; };
        screen.TermsAndConditionsWebsite();
        const std::string shown = game.AlertText();
        EXPECT_NE(shown.find("https://example.org/privacy"), std::string::npos) << shown;
        // A {} still in the shown text would mean the address was added without filling its place.
        EXPECT_EQ(shown.find("{}"), std::string::npos) << shown;
        const int slot = FontSlots::Find(screen.parts.dialogAlert->font);
        // A negative slot means the font is not known, and Get must not be called with it.
        ASSERT_GE(slot, 0);
        // The flag has to be off for Hindi too, since the sentence looked for next is Unicode
        // text.
        EXPECT_FALSE(FontSlots::Get(slot).legacyHindi);
        if (language == Language::Hindi) {
            EXPECT_NE(shown.find("ब्राउजर"), std::string::npos) << shown;
        }
        engine::Settings::Clear();
    }
    LocalisationSystem::language = Language::English;
}

}  // namespace
}  // namespace huefall::test
