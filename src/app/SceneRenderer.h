#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/SdlHandles.h"
#include "app/ShapeDrawer.h"
#include "engine/render/DisplayList.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class LineRenderer;
class ParticleEffect;
class SpriteRenderer;
class TextMesh;
class Image;
class Text;
}  // namespace engine

namespace huefall {

class FontAsset;
class GameFonts;

// Draws one frame's display list with plain shapes and colours (no pictures yet):
//   - SpriteRenderer: an ellipse filling its size when the sprite's name contains "circle" or
//     "ball" (any case), else a rectangle of its size; turned and scaled with its object.
//   - LineRenderer: a thick polyline, its widths in world units.
//   - ParticleEffect: its burst as small circles flying out and fading while it plays.
//   - TextMesh and UI Text: shaped text in the font slot they name (GameFonts; an unknown name
//     is slot 0), each line placed by the text's anchor.
//   - UI Image: a rectangle of its colour (a Filled image only its filled part); a button is
//     its image with its label, since the label is a Text below it.
// Colours carry the alpha the display list gives (canvas groups, control tints, animators).
// The window is cleared to the main camera's background colour, black without a camera.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const GameFonts& fonts);

    // Clears and draws; the caller presents. The list's engine must still be the current one.
    void Render(const engine::DisplayList& list);

private:
    struct TextRequest {
        std::string text;
        std::string font;
        int pixelSize = 0;
        int wrapWidth = 0;  // 0: lines break only at line feeds
        float lineSpacing = 1;
    };
    struct TextLine {
        TexturePtr texture;  // white; null for an empty line
        int width = 0;
    };
    struct CachedText {
        std::vector<TextLine> lines;
        int width = 0;       // of the widest line
        int lineStep = 0;    // from one line's top to the next
        int lineHeight = 0;
        int height() const { return lines.empty() ? 0 : lineStep * static_cast<int>(lines.size() - 1) + lineHeight; }
        std::uint64_t usedInFrame = 0;
    };

    void DrawWorld(const engine::DisplayList& list);
    void DrawSprite(const engine::DisplayList& list, const engine::SpriteRenderer& sprite);
    void DrawLine(const engine::DisplayList& list, const engine::LineRenderer& line);
    void DrawParticles(const engine::DisplayList& list, const engine::ParticleEffect& effect);
    void DrawTextMesh(const engine::DisplayList& list, const engine::TextMesh& mesh);
    void DrawUi(const engine::DisplayList& list);
    void DrawImage(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, const engine::Image& image);
    void DrawText(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, const engine::Text& text);

    SDL_FPoint ToPixels(const engine::DisplayList& list, engine::Vector2 world) const;
    SDL_FRect ToPixels(const engine::DisplayList& list, const engine::Rect& canvasRect) const;
    // The text's lines as pictures, made once and kept while it is drawn every frame; null
    // when there is nothing to draw.
    const CachedText* TextPicture(const TextRequest& request);
    CachedText MakeText(const TextRequest& request) const;
    std::shared_ptr<FontAsset> FontNamed(const std::string& name) const;
    // Draws the lines of a text in `box` (pixels) as the anchor says, tinted, turned by
    // `degrees` (clockwise) about the point `pivot`.
    void DrawTextLines(const CachedText& text, SDL_FRect box, engine::TextAnchor anchor, engine::Color color,
                       double degrees = 0, SDL_FPoint pivot = {0, 0});
    void DropUnusedText();

    SDL_Renderer* renderer_;
    const GameFonts& fonts_;
    ShapeDrawer shapes_;
    std::map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace huefall
