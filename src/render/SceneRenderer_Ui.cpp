// The user interface over the world, and the pictures of texts.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/SceneRenderer.h"
#include "render/WidgetLook.h"
#include "text/FontAsset.h"
#include "text/GameFonts.h"

namespace huefall {

// The canvas measures y upwards from the bottom, SDL downwards from the top, so the rect's upper
// edge gives the pixel y: at scale 2 on a screen 600 high, y 50 and height 20 give 600 - 70 * 2 =
// 460.
SDL_FRect SceneRenderer::ToPixels(const engine::DisplayList& list, const engine::Rect& r) const {
    const float s = list.canvasScale;
    return {r.x * s, static_cast<float>(list.screenHeight) - (r.y + r.height) * s, r.width * s, r.height * s};
}

void SceneRenderer::DrawUi(const engine::DisplayList& list) {
    for (const engine::DisplayList::UiItem& item : list.ui) {
        if (item.clip) {
            // Near edges round down and far edges up, so a partly covered pixel is still shown: x
            // 10.4 and width 5.2 clip from 10 to 16, a width of 6.
            const SDL_FRect c = ToPixels(list, *item.clip);
            const SDL_Rect pixels{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                                  static_cast<int>(std::ceil(c.x + c.w) - std::floor(c.x)),
                                  static_cast<int>(std::ceil(c.y + c.h) - std::floor(c.y))};
            if (pixels.w <= 0 || pixels.h <= 0) continue;  // scrolled wholly out of its view
            SDL_RenderSetClipRect(renderer_, &pixels);
        }
        if (auto* image = dynamic_cast<const engine::Image*>(item.graphic)) DrawImage(list, item, *image);
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) DrawText(list, item, *text);
        if (item.clip) SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

namespace {
using Part = engine::DisplayList::Part;
using State = engine::DisplayList::State;

SDL_FRect Scaled(SDL_FRect r, float scale, SDL_FPoint pivot) {
    return {pivot.x + (r.x - pivot.x) * scale, pivot.y + (r.y - pivot.y) * scale, r.w * scale, r.h * scale};
}

engine::Color Greyed(engine::Color c) {
    // The weights add up to 1, so a grey keeps its shade. Pure red has a grey of 0.3 and moves
    // towards it by t: with a t of 0.5 it would become 0.65, 0.15, 0.15.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float t = WidgetLook::kDisabledGrey;
    return {c.r + (grey - c.r) * t, c.g + (grey - c.g) * t, c.b + (grey - c.b) * t, c.a * WidgetLook::kDisabledAlpha};
}
}  // namespace

// A held button's parts shrink towards its centre.
SDL_FRect SceneRenderer::HeldLook(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, SDL_FRect r) const {
    if (!item.heldAround) return r;
    // An empty rect carries just the point through the canvas conversion. A button and its label
    // scale about this same point, which keeps them lined up.
    const SDL_FRect p = ToPixels(list, engine::Rect{item.heldAround->x, item.heldAround->y, 0, 0});
    return Scaled(r, WidgetLook::kPressedScale, {p.x, p.y});
}

// The item's colour as its control's state shows it.
engine::Color SceneRenderer::StateColour(const engine::DisplayList::UiItem& item) {
    return item.state == State::Disabled ? Greyed(item.color) : item.color;
}

void SceneRenderer::DrawSliderPart(const engine::DisplayList::UiItem& item, SDL_FRect r) {
    const engine::Color c = StateColour(item);
    if (item.part == Part::SliderHandle) {
        const float radius = std::max(r.w, r.h) / 2;
        const SDL_FPoint centre{r.x + r.w / 2, r.y + r.h / 2};
        shapes_.FillEllipse(centre, radius, radius, 0, c);
        const float light = radius * WidgetLook::kKnobCentre;
        return shapes_.FillEllipse(centre, light, light, 0, WidgetLook::kKnobLight.WithAlpha(WidgetLook::kKnobLight.a * c.a));
    }
    const float thick = r.h * WidgetLook::kTrackThickness;
    const float y = r.y + r.h / 2;
    // The stroke below is set in by half its thickness at both sides, which its round ends add
    // back. In a very short bar those ends would cross over (thickness 8 and width 5 would run
    // from 4 back to 1), so it becomes an ellipse just as wide as the bar.
    if (r.w <= thick) return shapes_.FillEllipse({r.x + r.w / 2, y}, r.w / 2, thick / 2, 0, c);
    const engine::Color shade = item.part == Part::SliderTrack
                                    ? engine::Color{c.r * WidgetLook::kTrackShade, c.g * WidgetLook::kTrackShade,
                                                    c.b * WidgetLook::kTrackShade, c.a}
                                    : c;
    shapes_.StrokePolyline({{r.x + thick / 2, y}, {r.x + r.w - thick / 2, y}}, thick, thick, false, shade);
}

void SceneRenderer::DrawImage(const engine::DisplayList& list, const engine::DisplayList::UiItem& item,
                              const engine::Image& image) {
    SDL_FRect r = ToPixels(list, item.rect);
    // A handle without a picture falls through to the drawn knob; tracks and fills never look for
    // a picture.
    if (item.part == Part::SliderHandle && DrawImagePicture(item, image, r)) return;  // a knob picture of its own
    if (item.part == Part::SliderTrack || item.part == Part::SliderFill || item.part == Part::SliderHandle) {
        return DrawSliderPart(item, r);
    }
    r = HeldLook(list, item, r);
    if (image.type == engine::Image::Type::Filled) {
        using Fill = engine::Image::FillMethod;
        // A Filled image is drawn as a plain shape even when it names a picture. Horizontal keeps
        // the left edge and Vertical the bottom one: with height 100 and a fill of 0.3, the top
        // moves down by 70 and 30 remain.
        const float f = image.fillAmount();
        if (image.fillMethod == Fill::Radial360) return shapes_.FillPie(r, f, item.color);
        if (image.fillMethod == Fill::Horizontal) r.w *= f;
        if (image.fillMethod == Fill::Vertical) r.y += r.h * (1 - f), r.h *= f;
    } else if (DrawImagePicture(item, image, r)) {
        return;
    }
    shapes_.FillPolygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, StateColour(item));
}

// The largest rect of the picture's own shape inside `r`, centred; `r` itself without a shape.
SDL_FRect SceneRenderer::FitInside(SDL_FRect r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The tighter side sets the size: in 200 by 100, an aspect of 4 gives 200 by 50, set 25 lower,
    // and an aspect of 1 gives 100 by 100, set 50 to the right.
    const float w = std::min(r.w, r.h * aspect), h = std::min(r.h, r.w / aspect);
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

// A picture keeps its own colours under its control's state tint; the item's alpha fades it.
bool SceneRenderer::DrawImagePicture(const engine::DisplayList::UiItem& item, const engine::Image& image, SDL_FRect r) {
    if (image.preserveAspect) r = FitInside(r, art_.Aspect(image.sprite));
    SDL_Texture* picture = art_.Texture(image.sprite, r.w, r.h);
    if (!picture) return false;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);  // a batch may have copied it unblended
    const engine::Color tint = item.state == State::Disabled ? Greyed(item.tint) : item.tint;
    const SDL_Color mod = ShapeDrawer::ToSdl(tint);
    SDL_SetTextureColorMod(picture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(picture, ShapeDrawer::ToSdl(item.state == State::Disabled ? Greyed(item.color) : item.color).a);
    SDL_RenderCopyF(renderer_, picture, nullptr, &r);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    return true;
}

void SceneRenderer::DrawText(const engine::DisplayList& list, const engine::DisplayList::UiItem& item,
                             const engine::Text& text) {
    const SDL_FRect box = HeldLook(list, item, ToPixels(list, item.rect));
    // The box is already shrunk by HeldLook; the font size needs the same factor, or a held
    // button's label would keep its full size.
    const float held = item.heldAround ? WidgetLook::kPressedScale : 1.0f;
    const int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * list.canvasScale * held));
    // At least 1, because a wrap width of 0 means no wrapping at all.
    const CachedText* lines = TextPicture({text.text, text.font, px, std::max(1, static_cast<int>(box.w)), text.lineSpacing});
    if (lines) DrawTextLines(*lines, box, text.alignment, item.color);
    if (item.caret) DrawCaret(list, lines, box, text.alignment, static_cast<float>(px), item.color);
}

// After the last line of the text, or where the first letter would go in an empty field.
void SceneRenderer::DrawCaret(const engine::DisplayList& list, const CachedText* text, SDL_FRect box, engine::TextAnchor anchor,
                              float pixelSize, engine::Color color) {
    const float column = static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
    const float row = static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
    const float lineWidth = text && !text->lines.empty() ? static_cast<float>(text->lines.back().width) : 0;
    const float height = text ? static_cast<float>(text->lineHeight) : pixelSize * 1.3f;
    // Follows the placing in DrawTextLines, then goes down to the last line. TextPicture gives
    // null for a text of width 0, so there is at least one line here and size() - 1 cannot wrap
    // around.
    const float top = text ? box.y + (box.h - static_cast<float>(text->height())) * row +
                                 static_cast<float>(text->lineStep) * static_cast<float>(text->lines.size() - 1)
                           : box.y + (box.h - height) * row;
    const float gap = WidgetLook::kCaretGap * list.canvasScale;
    // The last line's left edge plus its width: in a box 200 wide, a centred line of 50 starts at
    // 75 and the caret stands at 125 plus the gap.
    const float x = box.x + (box.w - lineWidth) * column + lineWidth + (lineWidth > 0 ? gap : 0);
    const float w = std::max(1.0f, WidgetLook::kCaretWidth * list.canvasScale);
    shapes_.FillPolygon({{x, top}, {x + w, top}, {x + w, top + height}, {x, top + height}}, color.WithAlpha(1));
}

void SceneRenderer::DrawTextLines(const CachedText& text, SDL_FRect box, engine::TextAnchor anchor, engine::Color color,
                                  double degrees, SDL_FPoint pivot) {
    const float column = static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
    const float row = static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
    const SDL_Color c = ShapeDrawer::ToSdl(color);
    const float top = box.y + (box.h - static_cast<float>(text.height())) * row;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const TextLine& line = text.lines[i];
        // An empty line has no texture, but its index still counts, so it keeps its height.
        if (!line.texture) continue;
        // The pictures are white, so this gives the text its colour. It is set at each draw,
        // because items of different colours can share one cached text.
        SDL_SetTextureColorMod(line.texture.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(line.texture.get(), c.a);
        // Alignment goes by the advance, and the texture is shifted so that the pen starts there:
        // box width 100, line width 60, centred, with an originX of 3, give 20 - 3 = 17.
        SDL_FRect at{box.x + (box.w - static_cast<float>(line.width)) * column - static_cast<float>(line.originX),
                     top + static_cast<float>(text.lineStep) * static_cast<float>(i), static_cast<float>(line.textureWidth),
                     static_cast<float>(text.lineHeight)};
        // Whole pixels: a texture copied unscaled at a fraction drops or doubles columns of ink.
        if (degrees == 0) at.x = std::round(at.x), at.y = std::round(at.y);
        // SDL takes the turning point relative to the line's own top left corner. Worked out anew
        // for each line, it stays the same point on screen, so the text turns as one block.
        const SDL_FPoint centre{pivot.x - at.x, pivot.y - at.y};
        SDL_RenderCopyExF(renderer_, line.texture.get(), nullptr, &at, degrees, &centre, SDL_FLIP_NONE);
    }
}

std::shared_ptr<FontAsset> SceneRenderer::FontNamed(const std::string& name) const {
    if (auto font = fonts_.Find(name)) return font;
    return fonts_.Fonts().empty() ? nullptr : fonts_.Fonts().front();
}

SceneRenderer::CachedText SceneRenderer::MakeText(const TextRequest& r) const {
    CachedText made;
    // Without a size, a text or a font the result stays empty. TextPicture caches that too, and
    // its width of 0 makes it return null.
    const std::shared_ptr<FontAsset> font = r.pixelSize > 0 && !r.text.empty() ? FontNamed(r.font) : nullptr;
    if (!font) return made;
    made.lineHeight = font->LineHeight(r.pixelSize);
    made.lineStep = std::max(1, static_cast<int>(std::lround(static_cast<float>(made.lineHeight) * r.lineSpacing)));
    const int wrap = r.wrapWidth > 0 ? r.wrapWidth : std::numeric_limits<int>::max();
    for (const std::string& unicode : font->WrapLines(r.text, r.pixelSize, wrap)) {
        TextLine line;
        if (!unicode.empty()) {
            TextImage image = font->RenderUnicode(unicode, r.pixelSize, SDL_Color{255, 255, 255, 255});
            if (image) line.texture.reset(SDL_CreateTextureFromSurface(renderer_, image.get()));
            if (line.texture) SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
            line.width = line.texture ? image.width : 0;
            line.originX = image.originX;
            line.textureWidth = line.texture ? image->w : 0;
        }
        made.width = std::max(made.width, line.width);
        made.lines.push_back(std::move(line));
    }
    return made;
}

const SceneRenderer::CachedText* SceneRenderer::TextPicture(const TextRequest& r) {
    std::ostringstream key;
    // The separator keeps neighbouring fields apart: font "A1" at size 2 and font "A" at size 12
    // would otherwise run together into one key.
    key << r.font << '\x1f' << r.pixelSize << '\x1f' << r.wrapWidth << '\x1f' << r.lineSpacing << '\x1f' << r.text;
    auto it = texts_.find(key.str());
    // A std::map keeps its entries in place while others are added, so the pointer returned below
    // holds until the entry is dropped at the end of a frame.
    if (it == texts_.end()) it = texts_.emplace(key.str(), MakeText(r)).first;
    it->second.usedInFrame = frame_;
    return it->second.width > 0 ? &it->second : nullptr;
}

void SceneRenderer::DropUnusedText() {
    // One frame without being asked for is enough to drop a text with its textures; the next
    // request makes it again.
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

}  // namespace huefall
