/*
 * Builds the leaderboard screen as a tree of objects under one root. Open gets its text from Lines
 * and stacks one label per line downwards from kListTop. The text is set once, so newer scores
 * need a newly opened panel, and the Close button destroys the root with everything under it.
 */
#include "platform/LeaderboardPanel.h"

#include "engine/Objects.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huefall {
namespace {

constexpr float kLineHeight = 26;
constexpr float kListTop = 270;

engine::GameObject* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* node = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*node);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
}

engine::Text* Line(engine::GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text, int size,
                   float height = kLineHeight) {
    auto* label = Place(parent, name, at, {420, height})->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white();
    // Labels take no pointer hits, so the caption on Close does not cover its button.
    label->raycastTarget = false;
    return label;
}

}  // namespace

std::vector<std::string> LeaderboardPanel::Lines(const std::vector<Board>& boards, const std::string& problem) {
    std::vector<std::string> lines;
    for (const Board& board : boards) {
        lines.push_back(board.title);
        // Ranks restart at 1 for each board and follow position alone, so entries must arrive
        // sorted, and equal scores get different ranks.
        int rank = 1;
        for (const LeaderboardEntry& e : board.entries) {
            lines.push_back(std::to_string(rank++) + ".  " + e.player + "  " + std::to_string(e.score));
        }
    }
    // The problem follows whatever scores there are and suppresses "No scores yet.", which would
    // mislead when reading failed.
    if (!problem.empty()) {
        lines.push_back(problem);
    } else if (boards.empty()) {
        lines.push_back("No scores yet.");
    }
    return lines;
}

engine::GameObject* LeaderboardPanel::Open(const std::vector<Board>& boards, const std::string& problem) {
    engine::GameObject* root = engine::CreateGameObject("LeaderboardsUI");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    engine::GameObject* panel = engine::CreateGameObject("Panel", root);
    auto& cover = engine::RectTransform::Of(*panel);
    // Anchors at opposite corners with no extra size stretch the panel over its whole parent.
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    cover.sizeDelta = {0, 0};
    panel->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.1f, 0.2f, 0.96f);

    // Title, list and Close are created in the order of the child positions the header promises; a
    // child added in between would shift them.
    Line(panel, "Title", {0, 340}, "Leaderboards", 30);
    engine::GameObject* list = Place(panel, "List", {0, 0}, {440, 640});
    float y = kListTop;
    for (const std::string& text : Lines(boards, problem)) {
        // A sentence gets room for a few wrapped lines below its top.
        const float height = text.size() > 40 ? 4 * kLineHeight : kLineHeight;
        // A label is placed by its centre, so a tall one moves down to keep its top in line. At y
        // 270 a single line spans 283 to 257; a tall one is 104 high, moves down 39 to 231 and
        // spans 283 to 179. The next y is 166, whose top is 179 again. The length is counted in
        // bytes, so accented text reaches 40 sooner.
        Line(list, "Line", {0, y - (height - kLineHeight) / 2}, text, text.size() > 40 ? 15 : 18, height);
        y -= height;
    }
    engine::GameObject* close = Place(panel, "Close", {0, -340}, {200, 56});
    close->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.55f, 0.9f);
    // The listener tests a handle instead of keeping a raw pointer, as the root may be gone before
    // the click.
    engine::Handle<engine::GameObject> handle(root);
    close->AddComponent<engine::Button>()->onClick.AddListener([handle] {
        if (engine::GameObject* open = handle.Get()) engine::Destroy(open);
    });
    Line(close, "Text", {0, 0}, "Close", 22);
    return root;
}

}  // namespace huefall
