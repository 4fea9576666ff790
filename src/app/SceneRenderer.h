#pragma once
#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>

#include "app/FontLibrary.h"
#include "app/SdlHandles.h"
#include "app/ShapeDrawer.h"
#include "app/TextPainter.h"
#include "engine/render/DisplayList.h"

namespace engine {
class LineRenderer;
class ParticleEffect;
class SpriteRenderer;
class TextMesh;
class Image;
class Text;
}  // namespace engine

namespace huefall {

// Draws one frame's display list with plain shapes and colours (no pictures yet):
//   - SpriteRenderer: an ellipse filling its size when the sprite's name contains "circle" or
//     "ball" (any case), else a rectangle of its size; turned and scaled with its object.
//   - LineRenderer: a thick polyline, its widths in world units.
//   - ParticleEffect: its burst as small circles flying out and fading while it plays.
//   - TextMesh and UI Text: shaped text in their font slot (see FontLibrary).
//   - UI Image: a rectangle of its colour (a Filled image only its filled part); a button is
//     its image with its label, since the label is a Text below it.
// Colours carry the alpha the display list gives (canvas groups, control tints, animators).
// The window is cleared to the main camera's background colour, black without a camera.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    // Clears and draws; the caller presents. The list's engine must still be the current one.
    void Render(const engine::DisplayList& list);

private:
    struct CachedText {
        TexturePtr texture;
        int width = 0;
        int height = 0;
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
    // The text's picture, made once and kept while it is drawn every frame; null when empty.
    const CachedText* TextPicture(const TextPainter::Request& request);
    void DropUnusedText();

    SDL_Renderer* renderer_;
    TextPainter painter_;
    ShapeDrawer shapes_;
    std::map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace huefall
