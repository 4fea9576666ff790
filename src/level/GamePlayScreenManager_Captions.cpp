// The level screen's labels beyond its numbered list, and the opening panel's row of targets.
#include <algorithm>
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ColourBlindAid.h"
#include "level/Bucket.h"
#include "level/GamePlayScreenManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/CaptionSize.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
// Side and gap make a step of 42 units, so a full row of six is 6 * 42 - 8 = 244 wide.
constexpr float kTargetSide = 34;
constexpr float kTargetGap = 8;
constexpr float kSymbolSide = 16;
constexpr int kTargetsShown = 6;  // more would not fit the card's width

// A key without a translation gives an empty label.
std::string Localised(const std::string& key) { return LocalisationSystem::GetLocalisedValue(key).value_or(""); }

// Inactive children are searched as well. With no matching sprite the result is empty, and
// AddSymbol then adds nothing.
std::string PictureOf(const Bucket& bucket) {
    for (auto* sprite : bucket.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sprite->sprite.starts_with("bucket_")) return sprite->sprite;
    }
    return {};
}

engine::GameObject* Placed(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);

// With the colour-blind aid on, a target carries its colour's symbol as the level's buckets do.
void AddSymbol(engine::GameObject& cell, const std::string& bucketPicture) {
    // The colour is the word after the last underscore: "bucket_red" gives "red". Without an
    // underscore, npos + 1 wraps to 0 and the whole name is kept. A picture ending in "_filled"
    // names no colour there, so it gets no symbol.
    const std::string word = bucketPicture.substr(bucketPicture.rfind('_') + 1);
    if (word.empty() || word == "filled") return;
    // The offset is 34 / 2 - 4 = 13 units right and up, which puts the symbol towards the cell's
    // corner and leaves the middle to the count.
    auto* symbol = Placed(&cell, "Symbol", {kTargetSide / 2 - 4, kTargetSide / 2 - 4}, {kSymbolSide, kSymbolSide})->AddComponent<engine::Image>();
    symbol->sprite = "symbol_" + word;
    symbol->raycastTarget = false;
}

engine::GameObject* Placed(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* node = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*node);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
}
}  // namespace

// The smaller size is worked out from the label's present size, so a second call with
// `smallerScript` would start from the size already lowered. Labels that no longer exist are
// skipped.
void GamePlayScreenManager::FillCaptions(const std::string& font, bool smallerScript) {
    for (ScreenCaption& caption : captions) {
        engine::Text* text = caption.text.Get();
        if (!text) continue;
        text->font = font;
        if (smallerScript) text->fontSize = CaptionSize::Lowered(text->fontSize, CaptionSize::kSmallerScriptPoints);
        text->text = Localised(caption.key);
        // Levels are numbered from 0 inside and from 1 on screen.
        if (caption.numbered) text->text += " " + std::to_string(LevelActiveNumber + 1);
    }
}

// The opening panel's stars: as many lit as the best win of this level earned.
void GamePlayScreenManager::ShowBestStars() {
    engine::GameObject* row = Child(shieldPanel, {0, 4});
    if (!row) return;
    // A level with no stored win reads as 0, which leaves every star unlit.
    const int best = engine::Prefs::GetInt(LevelKey(GameConstants::BestStarsLevel), 0);
    for (int i = 0; i < row->childCount(); ++i) {
        engine::GameObject* star = row->GetChild(i);
        // A star's first child is its lit picture. A best of 2 shows it for stars 0 and 1 and
        // hides it for the rest.
        if (star->childCount() > 0) star->GetChild(0)->SetActive(i < best);
    }
}

// Under the opening panel's "Target": one small bucket per bucket of the level, with the balls
// it wants.
void GamePlayScreenManager::ShowTargets() {
    // Cells are added and none are removed, so a second call on the same panel would lay another
    // set over the first.
    engine::GameObject* row = Child(shieldPanel, {0, 2, 1});
    if (!row) return;
    SetUiText(row->childCount() > 0 ? row->GetChild(0) : nullptr, Localised(ButtonAndPanelText::GameOpeningPanelTarget));
    const int shown = std::min(static_cast<int>(DialogBoxtobeShown.size()), kTargetsShown);
    // There is one gap fewer than there are cells: three targets give 3 * 42 - 8 = 118. With none
    // the width is -8, but the loop then never runs.
    const float width = static_cast<float>(shown) * (kTargetSide + kTargetGap) - kTargetGap;
    for (int i = 0; i < shown; ++i) {
        // A bucket that is gone leaves its place empty, because positions follow the index.
        const Bucket* bucket = DialogBoxtobeShown[static_cast<size_t>(i)].first.Get();
        if (!bucket) continue;
        // Centres the row on x = 0: three targets of width 118 sit at -59 + 17 = -42, then 0 and
        // 42.
        const float x = -width / 2 + kTargetSide / 2 + static_cast<float>(i) * (kTargetSide + kTargetGap);
        engine::GameObject* cell = Placed(row, "Target", {x, -14}, {kTargetSide, kTargetSide});
        auto* picture = cell->AddComponent<engine::Image>();
        picture->sprite = PictureOf(*bucket);
        // The pictures and the count take no presses, so a tap on them reaches whatever lies
        // beneath.
        picture->raycastTarget = false;
        if (ColourBlindAidOn()) AddSymbol(*cell, picture->sprite);
        auto* count = Placed(cell, "Count", {0, -2}, {kTargetSide, kTargetSide})->AddComponent<engine::Text>();
        count->text = std::to_string(bucket->targetBall);
        count->fontSize = 14;
        count->alignment = engine::TextAnchor::MiddleCenter;
        count->color = engine::Color::black();
        count->raycastTarget = false;
    }
}

}  // namespace huefall
