/*
 * Describes the two objects a drawing attempt can lead to, each as a name plus a function that
 * furnishes the root object it is handed. Both draw with a line renderer of the same width and
 * sorting order. The drawn line also gets an edge collider and collision behaviour, while the
 * refused one gets a mark that flashes and fades. Neither function fills in the points of a
 * stroke.
 */
#include "scenes/LineTemplate.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "level/LineCollision.h"
#include "level/PlayFeel.h"
#include "level/StrokeMark.h"

namespace huefall {

engine::Template LineTemplate() {
    return engine::Template("Line", [](engine::GameObject& root) {
        root.tag = GameConstants::LineDrawTag;
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->startWidth = line->endWidth = PlayFeel::kLineWidth;
        line->color = engine::Color(0.15f, 0.15f, 0.2f);
        line->sortingOrder = 3;
        line->SetPositionCount(2);
        auto* edge = root.AddComponent<engine::EdgeCollider2D>();
        edge->SetEdgeRadius(PlayFeel::kLineEdgeRadius);
        edge->SetSharedMaterial({PlayFeel::kLineFriction, PlayFeel::kLineBounciness});
        edge->SetReportNonDynamicOverlaps(true);
        root.AddComponent<LineCollision>();
    });
}

engine::Template RefusedStrokeTemplate() {
    return engine::Template("RefusedStroke", [](engine::GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->startWidth = line->endWidth = PlayFeel::kLineWidth;
        line->color = engine::Color(0.86f, 0.18f, 0.16f);
        line->sortingOrder = 3;
        // With no positions there is nothing to draw until a stroke's points are set.
        line->SetPositionCount(0);
        auto* mark = root.AddComponent<StrokeMark>();
        mark->flashSeconds = PlayFeel::kRefusedStrokeFlashSeconds;
        mark->flashes = PlayFeel::kRefusedStrokeFlashes;
        mark->dimmedAlpha = PlayFeel::kRefusedStrokeDimmedAlpha;
        mark->fadeSeconds = PlayFeel::kRefusedStrokeFadeSeconds;
    });
}

}  // namespace huefall
