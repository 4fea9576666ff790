#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MainScreenFixture.h"
#include "data/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "support/PictureChecks.h"
#include "text/GameFonts.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {
using Language = GameEnums::Language;
namespace check = picture_check;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* up = object.parent(); up; up = up->parent()) path = up->name + "/" + path;
    return path;
}

class PanelLabelFitTest : public ::testing::TestWithParam<Language> {};

// Every localised label of the screen, on every panel, keeps its words inside its rect: no word
// wider than the label, and a text that wraps no taller than it (one line stands centred, and
// the empty room above and below some scripts' letters may pass its edges unseen).
TEST_P(PanelLabelFitTest, EveryLocalisedLabelFitsItsRect) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    GameFonts fonts;
    fonts.Load();
    screen.SetUserLanguage(static_cast<int>(GetParam()));
    for (const ButtonAndPanel& entry : screen.buttonAndPanel) {
        const engine::Text* label = entry.textName.Get();
        if (!label || label->text.empty()) continue;
        const std::string path = PathOf(label->gameObject());
        const auto font = fonts.Find(label->font);
        ASSERT_TRUE(font) << label->font;
        const SDL_Rect box = check::PixelRect(*label);
        for (const std::string& word : font->WrapLines(label->text, label->fontSize, 1)) {
            EXPECT_LE(font->Width(word, label->fontSize), box.w) << path << " \"" << word << "\"";
        }
        const int lines = static_cast<int>(font->WrapLines(label->text, label->fontSize, box.w).size());
        const int tall = font->LineHeight(label->fontSize);
        if (lines < 2) continue;
        EXPECT_LE(static_cast<int>(std::lround(tall * label->lineSpacing)) * (lines - 1) + tall, box.h)
            << path << " \"" << label->text << "\" takes " << lines << " lines";
    }
    screen.SetUserLanguage(0);
}

// The close button in a card's corner never sits on a label of that card: its X would cover words.
TEST(PanelLabelPlaceTest, NoLabelRunsUnderItsCardsCloseButton) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    for (const ButtonAndPanel& entry : screen.buttonAndPanel) {
        const engine::Text* label = entry.textName.Get();
        if (!label) continue;
        for (const engine::GameObject* up = label->gameObject().parent(); up; up = up->parent()) {
            const engine::GameObject* close = nullptr;
            for (int i = 0; i < up->childCount(); ++i) {
                if (up->GetChild(i)->name == "Close") close = up->GetChild(i);
            }
            if (!close) continue;
            const engine::Rect a = label->WorldRect();
            const engine::Rect b = engine::RectTransform::Of(const_cast<engine::GameObject&>(*close)).WorldRect();
            const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
            EXPECT_TRUE(apart) << PathOf(label->gameObject());
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelLabelFitTest,
                         ::testing::Values(Language::English, Language::Hindi, Language::Telugu, Language::Tamil, Language::Kannada,
                                           Language::Bengali, Language::Malayalam, Language::Marathi, Language::Gujrati,
                                           Language::Portuguese, Language::Spanish),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace huefall::test
