/*
 * Gathers the graphics to draw by walking each root's tree into groups, then sorting the groups
 * and joining them into one list. A canvas nested in another starts its own group only when it
 * overrides sorting; otherwise its graphics join the enclosing group.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiDrawOrder::Walk(GameObject& object, int group, std::vector<Group>& groups) {
    if (!object.activeSelf() || object.DestroyRequested()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // Returns before the children are walked, so a disabled canvas hides its whole subtree,
        // nested canvases that override sorting included.
        if (!canvas->enabled()) return;
        if (group < 0 || canvas->overrideSorting) {
            groups.push_back({canvas, {}});
            // An index is passed down and not a pointer, since a later push_back may move the
            // groups.
            group = static_cast<int>(groups.size()) - 1;
        }
    }
    if (group >= 0) {
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (g->enabled()) groups[static_cast<size_t>(group)].graphics.push_back(g);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), group, groups);
}

std::vector<UiDrawOrder::Entry> UiDrawOrder::Collect(const Engine& engine) {
    std::vector<Group> groups;
    for (GameObject* root : engine.Roots()) Walk(*root, -1, groups);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    std::vector<Entry> entries;
    for (const Group& g : groups) {
        for (Graphic* graphic : g.graphics) entries.push_back({graphic, g.canvas});
    }
    return entries;
}

}  // namespace engine
