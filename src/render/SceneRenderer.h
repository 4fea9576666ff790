#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/DisplayList.h"
#include "engine/render/TextAnchor.h"
#include "render/SdlHandles.h"
#include "render/ShapeDrawer.h"
#include "render/SpriteBatch.h"
#include "render/SpriteCache.h"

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

// Draws one frame's display list:
//   - SpriteRenderer: its picture from the art folder (assets/art/NAME.svg), rasterised at the
//     size it is drawn and shown with the alpha of its colour, turned and scaled with its object
//     (round pictures stay upright: their light comes from above). Sprites of one sorting order
//     are batched, one draw call per picture. With the colour-blind aid on, balls, buckets,
//     filters and coloured gears get the symbol of their colour (balls' inside them, buckets' and
//     filters' over the world). A name without a picture is drawn as a plain shape of its
//     colour: an ellipse when the name contains "circle" or "ball" (any case), else a rectangle.
//   - LineRenderer: a smooth anti-aliased thick polyline with round joints, widths in world units.
//   - ParticleEffect: its burst as small circles flying out and fading while it plays.
//   - TextMesh and UI Text: shaped text in the font slot they name (GameFonts; an unknown name
//     is slot 0), each line placed by the text's anchor.
//   - UI Image: its picture when it names one that exists (fitted inside its rect, centred, when
//     it preserves its aspect), else a rectangle of its colour (a
//     Filled image only its filled part); a button is its image with its label, since the label
//     is a Text below it. Controls show their state (WidgetLook): a held button is drawn a
//     little smaller with its label, one that cannot be used greyed; a slider is a rounded groove with its fill
//     and a round knob; the field being typed in has a caret after its text.
// Colours carry the alpha the display list gives (canvas groups, control tints, animators).
// The viewport (the whole target unless the caller set one) is filled with the main camera's
// background colour, black without a camera.
class SceneRenderer {
public:
    // No art folder: every sprite and image is a plain shape.
    SceneRenderer(SDL_Renderer* renderer, const GameFonts& fonts, std::filesystem::path artFolder = {});

    // Clears and draws; the caller presents. The list's engine must still be the current one.
    void Render(const engine::DisplayList& list);

    // The largest rect of the given width-to-height shape inside `r`, centred (an Image that
    // preserves its picture's aspect is drawn there); `r` itself for a shape of 0.
    static SDL_FRect FitInside(SDL_FRect r, float aspect);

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
        int width = 0;        // the advance, what alignment goes by
        int originX = 0;      // where the pen starts in the texture
        int textureWidth = 0;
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
    void DrawSpriteShape(const engine::SpriteRenderer& sprite, SDL_FPoint centre, float w, float h, float turn);
    void AddSymbol(const std::string& sprite, SDL_FPoint centre, float w, float h, Uint8 alpha);
    void FlushSprites();
    bool DrawImagePicture(const engine::DisplayList::UiItem& item, const engine::Image& image, SDL_FRect r);
    void DrawLine(const engine::DisplayList& list, const engine::LineRenderer& line);
    void DrawParticles(const engine::DisplayList& list, const engine::ParticleEffect& effect);
    void DrawTextMesh(const engine::DisplayList& list, const engine::TextMesh& mesh);
    void DrawUi(const engine::DisplayList& list);
    void DrawImage(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, const engine::Image& image);
    void DrawText(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, const engine::Text& text);
    void DrawSliderPart(const engine::DisplayList::UiItem& item, SDL_FRect r);
    static engine::Color StateColour(const engine::DisplayList::UiItem& item);
    SDL_FRect HeldLook(const engine::DisplayList& list, const engine::DisplayList::UiItem& item, SDL_FRect r) const;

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
    void DrawCaret(const engine::DisplayList& list, const CachedText* text, SDL_FRect box, engine::TextAnchor anchor,
                   float pixelSize, engine::Color color);

    SDL_Renderer* renderer_;
    const GameFonts& fonts_;
    ShapeDrawer shapes_;
    SpriteCache art_;
    SpriteBatch pictures_;  // the current sorting order's sprites
    SpriteBatch marks_;     // symbols inside them, drawn just after
    SpriteBatch overlay_;   // symbols over the whole world
    int batchOrder_ = 0;
    bool colourBlindAid_ = false;
    std::map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace huefall
