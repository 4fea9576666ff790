// The user interface over the world, and the pictures of texts.
#include <cmath>
#include <sstream>

#include "app/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace huefall {

// Turns a rect in canvas units, measured up from the bottom-left, into SDL pixels measured down
// from the top, so the rect's upper edge (y + height) gives the pixel y. With scale 2 and a screen
// 800 high, {10, 20, 100, 30} becomes {20, 700, 200, 60}.
SDL_FRect SceneRenderer::ToPixels(const engine::DisplayList& list, const engine::Rect& r) const {
    const float s = list.canvasScale;
    return {r.x * s, static_cast<float>(list.screenHeight) - (r.y + r.height) * s, r.width * s, r.height * s};
}

void SceneRenderer::DrawUi(const engine::DisplayList& list) {
    // List order is paint order: later items cover earlier ones. A graphic that is neither an
    // Image nor a Text draws nothing.
    for (const engine::DisplayList::UiItem& item : list.ui) {
        if (auto* image = dynamic_cast<const engine::Image*>(item.graphic)) DrawImage(list, item, *image);
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) DrawText(list, item, *text);
    }
}

void SceneRenderer::DrawImage(const engine::DisplayList& list, const engine::DisplayList::UiItem& item,
                              const engine::Image& image) {
    SDL_FRect r = ToPixels(list, item.rect);
    if (image.type == engine::Image::Type::Filled) {
        using Fill = engine::Image::FillMethod;
        const float f = image.fillAmount();
        // The pie is complete in itself and returns; the two straight fills only shrink the rect
        // and go on to the polygon below.
        if (image.fillMethod == Fill::Radial360) return shapes_.FillPie(r, f, item.color);
        if (image.fillMethod == Fill::Horizontal) r.w *= f;
        // Fills from the bottom up. The top edge has to move before h shrinks: y 50, h 100 and f
        // 0.25 give y 125, h 25, and the lower edge stays at 150.
        if (image.fillMethod == Fill::Vertical) r.y += r.h * (1 - f), r.h *= f;
    }
    shapes_.FillPolygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, item.color);
}

void SceneRenderer::DrawText(const engine::DisplayList& list, const engine::DisplayList::UiItem& item,
                             const engine::Text& text) {
    const SDL_FRect box = ToPixels(list, item.rect);
    // The alignment's number is read as a cell of a 3 x 3 grid, row by row: 7 gives column 1, row
    // 2, the bottom centre.
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const bool bold = text.fontStyle == engine::Text::FontStyle::Bold || text.fontStyle == engine::Text::FontStyle::BoldAndItalic;
    TextPainter::Request request{text.text,
                                 text.font,
                                 static_cast<int>(std::lround(static_cast<float>(text.fontSize) * list.canvasScale)),
                                 bold,
                                 static_cast<int>(box.w),
                                 static_cast<TextPainter::Align>(column),
                                 text.lineSpacing};
    const CachedText* picture = TextPicture(request);
    if (!picture) return;
    const SDL_Color c = ShapeDrawer::ToSdl(item.color);
    // Set before every copy, because items with the same text but different colours share one
    // cached white texture.
    SDL_SetTextureColorMod(picture->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture->texture.get(), c.a);
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    // Column and row count halves of the spare room: a box 200 wide with a picture 120 wide shifts
    // it by 0, 40 or 80 pixels.
    const SDL_FRect at{box.x + (box.w - w) * 0.5f * static_cast<float>(column),
                       box.y + (box.h - h) * 0.5f * static_cast<float>(row), w, h};
    SDL_RenderCopyF(renderer_, picture->texture.get(), nullptr, &at);
}

const SceneRenderer::CachedText* SceneRenderer::TextPicture(const TextPainter::Request& r) {
    std::ostringstream key;
    // The separator keeps neighbouring fields apart, so size 1 then 12 cannot read like 11 then 2.
    key << r.font << '\x1f' << r.pixelSize << '\x1f' << r.bold << '\x1f' << r.wrapWidth << '\x1f'
        << static_cast<int>(r.align) << '\x1f' << r.lineSpacing << '\x1f' << r.text;
    auto it = texts_.find(key.str());
    if (it == texts_.end()) {
        SurfacePtr surface = painter_.Render(r);
        CachedText made;
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
            if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        }
        // An entry without a texture is stored too, so an empty or failed text is not rendered
        // again every frame.
        it = texts_.emplace(key.str(), std::move(made)).first;
    }
    it->second.usedInFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void SceneRenderer::DropUnusedText() {
    // Must run after the frame's texts are drawn and before frame_ changes, or pictures still in
    // use go as well.
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

}  // namespace huefall
