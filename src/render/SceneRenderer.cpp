/*
 * Turns a display list into SDL draw calls: it fills the viewport, draws the world, then the
 * interface on top, and last closes the frame for the caches. Sprites with a picture wait in
 * batches, while shapes, lines, bursts and texts are drawn at once, so the waiting batches are
 * flushed before anything immediate to keep the list's order on screen. Symbols of the
 * colour-blind aid have batches of their own, one flushed with the sprites and one only when the
 * whole world is done.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/ColourBlindAid.h"
#include "render/ColourSymbol.h"

namespace huefall {
namespace {

// Matches anywhere in the lower-cased name, so "RedBall" counts as round. The cast to unsigned
// char is needed because std::tolower is undefined for negative char values.
bool IsRound(const std::string& sprite) {
    std::string name = sprite;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("circle") != std::string::npos || name.find("ball") != std::string::npos;
}

// Two numbers in [0, 1) that stay the same for a particle of a burst.
float Scatter(std::uint32_t seed, int index, std::uint32_t salt) {
    // Unsigned arithmetic wraps, so the same seed, index and salt give the same number in each
    // frame. The shifts carry high bits down to the low ones. A hash of 123456 leaves 3456 after
    // the remainder, so 0.3456.
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(index) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

// A colour symbol's side against the shorter side of its ball, bucket or filter band.
constexpr float kSymbolInBall = 0.62f;
constexpr float kSymbolOnBucket = 0.45f;
constexpr float kSymbolOnBand = 1.1f;

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const GameFonts& fonts, std::filesystem::path artFolder)
    : renderer_(renderer), fonts_(fonts), shapes_(renderer), art_(renderer, std::move(artFolder)) {}

void SceneRenderer::Render(const engine::DisplayList& list) {
    // Counted up before drawing, because TextPicture stamps texts with this number and
    // DropUnusedText keeps only those that carry it.
    ++frame_;
    const engine::Color back = list.camera ? list.camera->backgroundColor.WithAlpha(1) : engine::Color::black();
    const SDL_Color c = ShapeDrawer::ToSdl(back);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);  // the viewport only: a front end may letterbox it
    DrawWorld(list);
    DrawUi(list);
    DropUnusedText();
    lines_.EndFrame();
    art_.EndFrame();
}

// The camera's y grows upwards and SDL's downwards: on a screen 600 high, y 150 becomes 450. The
// list must have a camera.
SDL_FPoint SceneRenderer::ToPixels(const engine::DisplayList& list, engine::Vector2 world) const {
    const engine::Vector3 screen = list.camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(list.screenHeight) - screen.y};
}

void SceneRenderer::DrawWorld(const engine::DisplayList& list) {
    colourBlindAid_ = ColourBlindAidOn();
    for (const engine::Renderer* r : list.world) {
        if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(r)) {
            // A new sorting order sends out the previous one first: with orders 0, 0, 1 the third
            // sprite flushes the first two. The order left over from the last frame does not
            // matter, since DrawWorld ends by flushing the batches.
            if (sprite->sortingOrder != batchOrder_) FlushSprites();
            batchOrder_ = sprite->sortingOrder;
            DrawSprite(list, *sprite);
            continue;
        }
        FlushSprites();
        if (auto* line = dynamic_cast<const engine::LineRenderer*>(r)) DrawLine(list, *line);
        if (auto* effect = dynamic_cast<const engine::ParticleEffect*>(r)) DrawParticles(list, *effect);
        if (auto* mesh = dynamic_cast<const engine::TextMesh*>(r)) DrawTextMesh(list, *mesh);
    }
    // No later sprite is there to flush the last order, and the overlay must come after it to lie
    // over the whole world.
    FlushSprites();
    overlay_.Flush(renderer_);
}

void SceneRenderer::FlushSprites() {
    // Pictures before marks, or the balls would cover their own symbols.
    pictures_.Flush(renderer_);
    marks_.Flush(renderer_);
}

void SceneRenderer::DrawSprite(const engine::DisplayList& list, const engine::SpriteRenderer& sprite) {
    const engine::Transform& t = sprite.gameObject().transform();
    const engine::Vector3 scale = t.lossyScale();
    const float ppu = list.camera->pixelsPerUnit();
    // The sign of the scale is dropped from the size and comes back below as a flip; flipX on an
    // object with a negative x scale cancels out.
    const float w = std::abs(sprite.size.x * scale.x) * ppu, h = std::abs(sprite.size.y * scale.y) * ppu;
    const SDL_FPoint centre = ToPixels(list, t.position().xy());
    const bool round = IsRound(sprite.sprite);
    const float turn = round ? 0 : -t.eulerAngles().z;  // counter-clockwise in the world is clockwise on screen
    SDL_Texture* picture = art_.Texture(sprite.sprite, w, h);
    if (!picture) {
        FlushSprites();  // shapes are drawn at once, so what came before must land first
        return DrawSpriteShape(sprite, centre, w, h, turn);
    }
    const Uint8 alpha = ShapeDrawer::ToSdl(sprite.color).a;
    // A flip in the object's scale mirrors the picture, as does the renderer's own flip.
    pictures_.Add(picture, centre, w, h, turn, {255, 255, 255, alpha}, sprite.flipX != (scale.x < 0),
                  sprite.flipY != (scale.y < 0), art_.Opaque(picture));
    // Reached only by sprites with a picture; a fallback shape gets no symbol.
    if (colourBlindAid_) AddSymbol(sprite.sprite, centre, w, h, alpha);
}

void SceneRenderer::DrawSpriteShape(const engine::SpriteRenderer& sprite, SDL_FPoint centre, float w, float h, float turn) {
    if (IsRound(sprite.sprite)) {
        shapes_.FillEllipse(centre, w / 2, h / 2, turn, sprite.color);
    } else {
        shapes_.FillBox(centre, w, h, turn, sprite.color);
    }
}

void SceneRenderer::AddSymbol(const std::string& sprite, SDL_FPoint centre, float w, float h, Uint8 alpha) {
    const std::string symbol = ColourSymbolOf(sprite);
    if (symbol.empty()) return;
    const bool onTop = SymbolDrawnOnTop(sprite);
    // Buckets and filters are drawn about half see-through; their symbols twice as plainly (and
    // still fade out with them).
    const Uint8 shown = onTop ? static_cast<Uint8>(std::min(255, 2 * alpha)) : alpha;
    const bool thin = h < w * 0.5f;  // a filter's band
    // The shorter side decides: a 100 by 100 ball gets a symbol of 62, an 80 by 60 bucket one of
    // 27, and a 200 by 20 band, thin because 20 is below half of 200, one of 22, a little higher
    // than itself.
    const float side = std::min(w, h) * (!onTop ? kSymbolInBall : thin ? kSymbolOnBand : kSymbolOnBucket);
    if (SDL_Texture* mark = art_.Texture(symbol, side, side)) {
        (onTop ? overlay_ : marks_).Add(mark, centre, side, side, 0, {255, 255, 255, shown});
    }
}

void SceneRenderer::DrawLine(const engine::DisplayList& list, const engine::LineRenderer& line) {
    std::vector<SDL_FPoint> points;
    for (const engine::Vector3& p : line.WorldPositions()) points.push_back(ToPixels(list, p.xy()));
    const float ppu = list.camera->pixelsPerUnit();
    if (line.color.a <= 0) return;
    const SDL_Color colour = ShapeDrawer::ToSdl(line.color);
    StrokeMeshCache::Entry& mesh = lines_.Mesh(&line, points, line.startWidth * ppu, line.endWidth * ppu, line.loop, colour);
    // Finished pieces go into the line's picture as they finish; the last piece of a line still
    // being drawn changes every frame, and a picture of it would be made for nothing.
    while (mesh.pictured < mesh.pieces.size() && mesh.pieces[mesh.pictured].finished &&
           mesh.picture.Add(renderer_, mesh.pieces[mesh.pictured].vertices, colour)) {
        // Counts the leading pieces already in the line's picture. With three pieces and a count
        // of 2, the picture shows pieces 0 and 1 and the loop below draws only piece 2.
        ++mesh.pictured;
    }
    mesh.picture.Draw(renderer_);
    for (size_t i = mesh.pictured; i < mesh.pieces.size(); ++i) {
        StrokeMeshCache::Piece& piece = mesh.pieces[i];
        const bool kept = piece.finished || mesh.settled;
        // Made once for a piece that will no longer change; while no picture can be made, its
        // triangles are drawn instead.
        if (kept && !piece.picture.ok()) piece.picture = MeshPicture::Make(renderer_, piece.vertices, colour);
        if (kept && piece.picture.ok()) {
            piece.picture.Draw(renderer_);
        } else {
            shapes_.Draw(piece.vertices);
        }
    }
}

void SceneRenderer::DrawParticles(const engine::DisplayList& list, const engine::ParticleEffect& effect) {
    if (!effect.isPlaying()) return;
    FlushSprites();  // the burst goes over what was drawn before it
    const engine::Vector2 origin = effect.gameObject().transform().position().xy();
    const float t = effect.time();
    const float radius = effect.startSize * 0.5f * list.camera->pixelsPerUnit();
    const engine::Color color = effect.color.WithAlpha(effect.color.a * (1 - effect.normalizedTime()));
    // Each particle is the effect's picture when it names one, else a dot of its colour.
    SDL_Texture* picture = effect.sprite.empty() ? nullptr : art_.Texture(effect.sprite, 2 * radius, 2 * radius);
    if (picture) {
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, ShapeDrawer::ToSdl(color).a);
    }
    for (int i = 0; i < effect.burstCount; ++i) {
        // Nothing is stored per particle: direction and speed are worked out again each frame from
        // the seed, with a different salt for each. At speed 4 and time 0.5, a scatter of 0.5
        // gives 4 * 0.5 * 0.75 = 1.5 units.
        const float angle = Scatter(effect.seed, i, 1) * 2 * std::numbers::pi_v<float>;
        const float travelled = effect.startSpeed * t * (0.5f + 0.5f * Scatter(effect.seed, i, 2));
        const engine::Vector2 p = origin + engine::Vector2{std::cos(angle), std::sin(angle)} * travelled;
        const SDL_FPoint at = ToPixels(list, p);
        if (!picture) {
            shapes_.FillEllipse(at, radius, radius, 0, color);
            continue;
        }
        const SDL_FRect r{at.x - radius, at.y - radius, 2 * radius, 2 * radius};
        SDL_RenderCopyF(renderer_, picture, nullptr, &r);
    }
    // The texture stays in the cache for other users, who must not inherit this burst's fade.
    if (picture) SDL_SetTextureAlphaMod(picture, 255);
}

void SceneRenderer::DrawTextMesh(const engine::DisplayList& list, const engine::TextMesh& mesh) {
    const engine::Transform& t = mesh.gameObject().transform();
    const float px = mesh.lineHeight() * std::abs(t.lossyScale().y) * list.camera->pixelsPerUnit();
    const CachedText* text = TextPicture({mesh.text, mesh.font, static_cast<int>(std::lround(px)), 0, 1});
    if (!text) return;
    // The anchor names the point of the text that sits on the object.
    const SDL_FPoint origin = ToPixels(list, t.position().xy());
    // Read as a 3 by 3 grid, row by row: anchor 5 is column 2, row 1, so the box starts a full
    // width left of the origin and half a height above it.
    const int anchor = static_cast<int>(mesh.anchor);
    const float w = static_cast<float>(text->width), h = static_cast<float>(text->height());
    const SDL_FRect box{origin.x - w * 0.5f * static_cast<float>(anchor % 3), origin.y - h * 0.5f * static_cast<float>(anchor / 3),
                        w, h};
    DrawTextLines(*text, box, mesh.anchor, mesh.color, -t.eulerAngles().z, origin);
}

}  // namespace huefall
