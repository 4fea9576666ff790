#include "ObviousStrokes.h"

#include <algorithm>
#include <cstdio>

#include "data/GameEnums.h"
#include "data/GameLevelLayout.h"
#include "data/GameNonBoosters.h"
#include "data/Items.h"
#include "data/Level.h"

namespace huefall {
namespace {
using Kind = GameEnums::NonBoosterType;

// Inside the play area (x from -3 to 3) by a finger's width, so the stroke starts on the field.
constexpr float kEdge = 2.85f;
constexpr float kHeights[] = {3.0f, 1.5f, 0.0f, -1.5f, -3.0f};
// Rise of the right end over the left end: flat, and tilted both ways.
constexpr float kTilts[] = {0.0f, 1.0f, -1.0f};
// A V: its arms start this far under the drop points and its tip is this much lower again.
constexpr float kVBelow = 1.2f;
constexpr float kVDepth = 1.5f;

// Where the balls come from: the two spawn pipes when there are exactly two, else the first
// spawner's position.
std::vector<engine::Vector2> DropPoints(const Level& level) {
    std::vector<engine::Vector2> pipes;
    if (level.GameLayout && level.GameLayout->NonBoosters) {
        for (const auto& piece : *level.GameLayout->NonBoosters) {
            if (piece && (piece->Type() == Kind::LoaderPipe || piece->Type() == Kind::HalfLoaderPipe)) {
                pipes.push_back({piece->XPosition(), piece->YPosition()});
            }
        }
    }
    if (pipes.size() == 2) return pipes;
    if (level.ItemsList && level.ItemsList->Spawnee && !level.ItemsList->Spawnee->empty() &&
        level.ItemsList->Spawnee->front()) {
        const auto& first = *level.ItemsList->Spawnee->front();
        return {{float(first.SpawnXPosition()), float(first.SpawnYPosition())}};
    }
    return {};
}

std::string Named(const char* format, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
}  // namespace

std::vector<ObviousStroke> ObviousStrokes(const Level& level) {
    std::vector<ObviousStroke> strokes;
    for (float y : kHeights) {
        for (float tilt : kTilts) {
            strokes.push_back({Named("line across at y %.1f rising %.1f", y, tilt),
                               {{-kEdge, y - tilt / 2}, {kEdge, y + tilt / 2}}});
        }
    }
    const auto drops = DropPoints(level);
    if (drops.empty()) return strokes;
    float top = drops.front().y, left = drops.front().x, right = drops.front().x;
    for (auto p : drops) {
        top = std::min(top, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    const float armY = top - kVBelow, tipX = (left + right) / 2;
    strokes.push_back({Named("V under the drop points, tip at x %.1f y %.1f", tipX, armY - kVDepth),
                       {{-kEdge, armY}, {tipX, armY - kVDepth}, {kEdge, armY}}});
    return strokes;
}

}  // namespace huefall
