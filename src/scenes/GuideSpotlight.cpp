#include "scenes/GuideSpotlight.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"

namespace huefall {
namespace {
constexpr float kRingMargin = 14;  // reference pixels the ring stands off the control

bool Showing(const engine::Handle<engine::GameObject>& object) { return object.Get() && object->activeInHierarchy(); }
}  // namespace

const GuideSpotlight::Stop* GuideSpotlight::StopFor(const std::string& clip) const {
    for (const Stop& stop : stops) {
        if (stop.trigger == clip) return &stop;
    }
    return nullptr;
}

void GuideSpotlight::MoveGuide(float y) {
    if (engine::Animator* figure = guide.Get()) engine::RectTransform::Of(figure->gameObject()).anchoredPosition.y = y;
}

// The ring is placed in its parent's rect, which covers the whole canvas.
void GuideSpotlight::Place(const Stop* stop) {
    engine::GameObject* circle = ring.Get();
    if (!circle) return;
    const Spot* spot = nullptr;
    for (size_t i = 0; stop && !spot && i < stop->spots.size(); ++i) {
        if (Showing(stop->spots[i].target)) spot = &stop->spots[i];
    }
    circle->SetActive(spot != nullptr);
    if (!spot) return;
    MoveGuide(spot->guideY);
    const engine::Rect at = engine::RectTransform::Of(*spot->target.Get()).WorldRect();
    const engine::Rect frame = engine::RectTransform::Of(*circle->parent()).WorldRect();
    // Round the control, but never past the frame's edge (the avatar sits near the corner).
    const float left = std::max(at.xMin() - kRingMargin, frame.xMin()), right = std::min(at.xMax() + kRingMargin, frame.xMax());
    const float bottom = std::max(at.yMin() - kRingMargin, frame.yMin()), top = std::min(at.yMax() + kRingMargin, frame.yMax());
    engine::RectTransform& rect = engine::RectTransform::Of(*circle);
    rect.anchoredPosition = {(left + right) / 2 - (frame.x + frame.width / 2), (bottom + top) / 2 - (frame.y + frame.height / 2)};
    rect.sizeDelta = {right - left, top - bottom};
}

void GuideSpotlight::Update() {
    engine::Animator* figure = guide.Get();
    if (!figure) return;
    if (figure->currentClipName() != shown_) {
        shown_ = figure->currentClipName();
        stop_ = StopFor(shown_);
    }
    Place(stop_);  // every frame: a control may come and go with its panel
    const bool ended = !lastStep.empty() && shown_ == lastStep && !Showing(tapPanel);
    if (ended && engine::Input::GetMouseButtonDown(0)) {
        if (engine::GameObject* gone = overlay.Get()) gone->SetActive(false);
    }
}

}  // namespace huefall
