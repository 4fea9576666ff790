/*
 * Moves a scrollbar towards page positions spread evenly over 0 to 1 and shows one child at a
 * time. Update rebuilds the positions each frame, runs any arrow transition, then either follows a
 * held mouse button or snaps to a page, and finally picks the visible child. The arrows and the
 * snapping share scroll_pos, the position being steered for, which is distinct from the bar's
 * actual value.
 */
#include "mainscreen/ScrollSwipeImage.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

namespace huefall {
namespace {
// A share of the remaining distance per Update call, not scaled by frame time.
constexpr float kSnapFactor = 0.1f;
constexpr float kTransitionSeconds = 1.0f;
}  // namespace

int ScrollSwipeImage::PageCount() const { return gameObject().childCount(); }

void ScrollSwipeImage::UpdatePagePositions() {
    const int n = PageCount();
    pos.assign(static_cast<size_t>(n), 0.0f);
    // A lone page stays at 0; going on would divide by zero. Five pages give a step of 0.25 and
    // positions 0, 0.25, 0.5, 0.75 and 1.
    if (n < 2) return;
    const float d = 1.0f / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = static_cast<float>(i) * d;
}

// The page whose window (its position +- half a page) holds the steered position; the windows
// do not overlap, so there is at most one.
std::optional<size_t> ScrollSwipeImage::PageHolding(float at) const {
    if (pos.size() < 2) return std::nullopt;
    const float half = 0.5f / static_cast<float>(pos.size() - 1);
    for (size_t i = 0; i < pos.size(); ++i) {
        // Both bounds are strict, so a position exactly between two pages belongs to neither and
        // nothing is steered.
        if (at > pos[i] - half && at < pos[i] + half) return i;
    }
    return std::nullopt;
}

void ScrollSwipeImage::MoveTowards(float target, float factor) {
    // Covers a fraction of what is left, so steps shrink near the target: from 0.5 towards 1 with
    // factor 0.1 the bar goes to 0.55.
    if (engine::Slider* bar = scrollbar.Get()) bar->SetValue(bar->value() + (target - bar->value()) * factor);
}

void ScrollSwipeImage::Update() {
    UpdatePagePositions();
    // Past this check the bar exists and there are at least two pages, which the direct uses of
    // scrollbar below and in ShowNearestPage rely on.
    if (!scrollbar.Get() || pos.size() < 2) return;
    if (runIt) {
        if (PageHolding(scroll_pos)) MoveTowards(pos[static_cast<size_t>(btnNumber)], engine::Time::deltaTime());
        time += engine::Time::deltaTime();
        if (time > kTransitionSeconds) {
            time = 0;
            runIt = false;
        }
    }
    if (engine::Input::GetMouseButton(0)) {
        // While the button is held the bar leads. After release scroll_pos keeps the last held
        // value, so the snap target stays put as the bar moves.
        scroll_pos = scrollbar->value();
    } else if (auto page = PageHolding(scroll_pos)) {
        MoveTowards(pos[*page], kSnapFactor);
    }
    ShowNearestPage();
}

// The view has no clipping, so only the page nearest to the bar's value is shown.
void ScrollSwipeImage::ShowNearestPage() {
    const float value = scrollbar->value();
    size_t nearest = 0;
    for (size_t i = 1; i < pos.size(); ++i) {
        // On a tie the lower page stays, so exactly one child is active at any value.
        if (std::abs(pos[i] - value) < std::abs(pos[nearest] - value)) nearest = i;
    }
    for (size_t i = 0; i < pos.size(); ++i) gameObject().GetChild(static_cast<int>(i))->SetActive(i == nearest);
}

void ScrollSwipeImage::StartTransition() {
    btnNumber = increment;
    // Pointing scroll_pos at the new page makes the ordinary snapping pull the same way, and it
    // finishes the move once the timed part ends.
    scroll_pos = pos[static_cast<size_t>(increment)];
    time = 0;
    runIt = true;
}

void ScrollSwipeImage::RightSideScroll(engine::GameObject* /*button*/) {
    // StartTransition indexes pos, so it has to be filled here in case the button is pressed
    // before the first Update.
    UpdatePagePositions();
    if (increment >= PageCount() - 1) return;
    ++increment;
    StartTransition();
}

void ScrollSwipeImage::LeftSideScroll(engine::GameObject* /*button*/) {
    UpdatePagePositions();
    if (increment < 1) return;
    --increment;
    StartTransition();
}

}  // namespace huefall
