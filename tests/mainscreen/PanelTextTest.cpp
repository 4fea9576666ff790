/*
 * Checks that every main screen label key resolves to non-empty text in each language numbered 0
 * to 10.
 */
#include <gtest/gtest.h>

#include <string>

#include "mainscreen/MainScreenKeys.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {

// The panels' own labels read in every language the game speaks.
TEST(PanelTextTest, EveryPanelLabelHasATextInEveryLanguage) {
    // The language is static state shared with other tests, so it is saved here and put back after
    // the loop.
    const auto before = LocalisationSystem::language;
    for (int language = 0; language <= 10; ++language) {
        LocalisationSystem::language = static_cast<GameEnums::Language>(language);
        for (const std::string& key : MainScreenKeys::All()) {
            const auto text = LocalisationSystem::GetLocalisedValue(key);
            EXPECT_TRUE(text && !text->empty()) << key << " in language " << language;
        }
    }
    LocalisationSystem::language = before;
}

}  // namespace
}  // namespace huefall
