#include "scenes/LineTemplate.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "level/LineCollision.h"
#include "level/PlayFeel.h"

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

}  // namespace huefall
