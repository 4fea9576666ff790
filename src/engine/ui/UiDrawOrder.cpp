/*
 * Flattens the canvas hierarchies into one back-to-front list: Collect finds the root above each
 * canvas, Walk gathers each root's graphics into groups, and the sorted groups are joined.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// `group` indexes `groups`, or is -1 above the first canvas; an index stays valid when push_back
// moves the storage.
void UiDrawOrder::Walk(GameObject& object, int group, std::vector<Group>& groups) {
    if (!object.activeSelf() || object.DestroyRequested()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        // A nested canvas without overrideSorting adds to the outer group, so its own sortingOrder
        // is ignored and its entries name the outer canvas.
        if (group < 0 || canvas->overrideSorting) {
            groups.push_back({canvas, {}});
            group = static_cast<int>(groups.size()) - 1;
        }
    }
    if (group >= 0) {
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (g->enabled()) groups[static_cast<size_t>(group)].graphics.push_back(g);
        }
    }
    // `group` is passed by value, so siblings after an overriding canvas still join this object's
    // group.
    for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), group, groups);
}

std::vector<UiDrawOrder::Entry> UiDrawOrder::Collect(const Engine& engine) {
    // Only hierarchies holding an active canvas draw anything: the world's many objects are not
    // walked. Roots go in creation order, as the engine keeps them.
    std::vector<GameObject*> roots;
    for (const Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        GameObject* root = &canvas->gameObject();
        while (GameObject* up = root->parent()) root = up;
        // Two canvases under one root must not list its graphics twice.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
    std::vector<Group> groups;
    for (GameObject* root : roots) Walk(*root, -1, groups);
    // Stable, so ties keep walk order: A=1, B=0, C=0 gives B, C, A.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    std::vector<Entry> entries;
    for (const Group& g : groups) {
        for (Graphic* graphic : g.graphics) entries.push_back({graphic, g.canvas});
    }
    return entries;
}

}  // namespace engine
