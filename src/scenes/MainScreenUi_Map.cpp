// The episode map and the level panel with its 40 level buttons.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenManager.h"
#include "scenes/MainScreenLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
using engine::Vector2;

namespace {
// Builds the two panels that lead to a level. Pressing an episode tells the controller which one
// it is and then shows the level panel over the map, and pressing a level passes its number to
// LevelOpen. Both kinds of button are created in their locked look and are stored in index order,
// in parts.episodeButtons and buttonList. Code that opens them relies on the order of their
// children, so new children belong after the existing ones.
constexpr int kEpisodes = 4;
constexpr int kLevelButtons = 40;
constexpr int kColumns = 5;
const Vector2 kLevelButtonSize{76, 66};

// Child 0 the episode's label, child 1 its lock; locked and not clickable until the map opens it.
engine::GameObject* EpisodeButton(engine::GameObject* card, int episode) {
    // Even episodes go left and odd ones right, with the first two in the upper row. Episode 2
    // therefore sits at (-100, -110) and is labelled 3, while the controller receives "2".
    const float x = episode % 2 == 0 ? -100.0f : 100.0f;
    const float y = episode < 2 ? 90.0f : -110.0f;
    engine::Button* button = UiKit::MakeButton(card, "Episode" + std::to_string(episode), {x, y}, {180, 170},
                                               MainScreenUi::OnScreen([episode](MainScreenManager& s) {
                                                   // The episode is set before the level panel appears,
                                                   // so the panel is not shown while it still belongs
                                                   // to the previous choice.
                                                   s.Episode(std::to_string(episode));
                                                   if (engine::GameObject* levels = s.parts.levelPanel.Get()) levels->SetActive(true);
                                               }),
                                               Look::kLevel, Look::kEpisodePicture);
    engine::Text* label = UiKit::Label(&button->gameObject(), "Label", {0, 0}, {180, 170}, std::to_string(episode + 1), 56);
    label->color = engine::Color::white();
    label->gameObject().SetActive(false);
    UiKit::Picture(&button->gameObject(), "Lock", {0, 0}, {180, 170}, Look::kLock, Look::kEpisodeLockedPicture)->raycastTarget = false;
    button->interactable = false;
    return &button->gameObject();
}

// Child 0 the content (0 number, 1 star row of three), child 1 the lock.
engine::GameObject* LevelButton(engine::GameObject* card, int level) {
    // Levels fill the rows from left to right. Level 7 is column 2, row 1, which gives (0, 184),
    // and the 40 buttons make eight rows with gaps of 10 units both ways.
    const int column = level % kColumns;
    const int row = level / kColumns;
    const Vector2 at{-172.0f + 86.0f * static_cast<float>(column), 260.0f - 76.0f * static_cast<float>(row)};
    engine::Button* button = UiKit::MakeButton(card, "Level" + std::to_string(level), at, kLevelButtonSize,
                                               MainScreenUi::OnScreen([level](MainScreenManager& s) { s.LevelOpen(level); }),
                                               Look::kEntry, Look::kLevelLockedPicture);
    // The content covers the whole button, so when shown it hides the locked picture beneath. It
    // ignores the pointer to let the press through.
    engine::Image* content = UiKit::Picture(&button->gameObject(), "Content", {0, 0}, kLevelButtonSize, Look::kLevel, Look::kLevelOpenPicture);
    content->raycastTarget = false;
    UiKit::Label(&content->gameObject(), "Number", {0, 8}, {70, 36}, std::to_string(level + 1), 24)->color = engine::Color::white();
    // The row shows the three slots; the stars earned light up over them.
    engine::Image* slots = UiKit::Picture(&content->gameObject(), "Stars", {0, -20}, {66, 18}, engine::Color(1, 1, 1), Look::kStarSlotsPicture);
    slots->raycastTarget = false;
    engine::GameObject* stars = &slots->gameObject();
    for (int s = 0; s < 3; ++s) {
        UiKit::Picture(stars, "Star" + std::to_string(s), {-22.0f + 22.0f * static_cast<float>(s), 0}, {16, 16}, Look::kGold, "star")
            ->raycastTarget = false;
    }
    // The star row and the content are hidden separately. Showing the content of an opened level
    // brings up its number, but the stars stay hidden until their row is switched on too.
    stars->SetActive(false);
    content->gameObject().SetActive(false);
    UiKit::Picture(&button->gameObject(), "Lock", {0, 0}, {34, 40}, Look::kLock, "lock")->raycastTarget = false;
    return &button->gameObject();
}
}  // namespace

// The level panel is built second so that it is drawn over the map. The map stays open underneath,
// and closing the levels returns to it.
void MainScreenUi::BuildMapPanels(engine::GameObject* canvas) {
    const Vector2 mapSize{440, 560};
    engine::GameObject* map = Panel(canvas, "MapPanel", mapSize, parts.mapPanel);
    Localised(map, "Title", {0, 230}, {320, 50}, K::EpisodePanel, 28);  // clear of the close button
    for (int e = 0; e < kEpisodes; ++e) parts.episodeButtons.emplace_back(EpisodeButton(map, e));
    CloseButton(map, mapSize, parts.mapPanel);

    const Vector2 levelSize{460, 720};
    engine::GameObject* levels = Panel(canvas, "LevelPanel", levelSize, parts.levelPanel);
    Localised(levels, "Title", {0, 322}, {360, 44}, K::LevelPanel, 26);
    for (int l = 0; l < kLevelButtons; ++l) buttonList.emplace_back(LevelButton(levels, l));
    CloseButton(levels, levelSize, parts.levelPanel);
}

}  // namespace huefall
