#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Slider;
}

namespace huefall {

// Steers a horizontal scroll view between pages, the children of its own object: the arrow
// buttons move one page, and a released drag snaps to the nearest page. The scrollbar's value
// runs from 0 (first page) to 1 (last page); the page nearest to it is the one shown.
class ScrollSwipeImage : public engine::Behaviour {
public:
    engine::Handle<engine::Slider> scrollbar;
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0;
    int btnNumber = 0;
    int increment = 0;

    void Update() override;
    void RightSideScroll(engine::GameObject* button);
    void LeftSideScroll(engine::GameObject* button);

private:
    int PageCount() const;
    void UpdatePagePositions();
    std::optional<size_t> PageHolding(float at) const;
    void MoveTowards(float target, float factor);
    void StartTransition();
    void ShowNearestPage();
};

}  // namespace huefall
