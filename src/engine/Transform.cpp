/*
 * Converts between local and world space in a tree of transforms. Only local values are stored:
 * each world getter recurses through the parents up to the root, so moving a parent needs no
 * update of its children. The setters go the other way, turning a world value into a local one
 * through the current parent. SetParent and DetachFromParent change parent_ and the parent's
 * children_ together, which the child lookups rely on.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotate(Vector2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scales, then rotates, then translates. With scale 2, rotation 90 and position (5, 0), the point
// (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector3 scale = lossyScale();
    Vector2 scaled{local.x * scale.x, local.y * scale.y};
    Vector3 pos = position();
    return Rotate(scaled, eulerAngles().z) + pos.xy();
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    Vector3 scale = lossyScale();
    Vector2 v = Rotate(world - position().xy(), -eulerAngles().z);
    // An axis scaled to zero has no inverse, so it gives 0 instead of a division by zero.
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    Vector2 xy = parent_->TransformPoint(localPosition.xy());
    // Depth simply adds up; the parent's z scale does not affect it.
    return {xy.x, xy.y, parent_->position().z + localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vector2 xy = parent_->InverseTransformPoint(world.xy());
    localPosition = {xy.x, xy.y, world.z - parent_->position().z};
}

Vector3 Transform::eulerAngles() const {
    if (!parent_) return localEulerAngles;
    // Angles add per axis without wrapping: 270 under 180 reads 450.
    return localEulerAngles + parent_->eulerAngles();
}

void Transform::SetEulerAngles(Vector3 world) {
    localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vector3 p = parent_->lossyScale();
    return {localScale.x * p.x, localScale.y * p.y, localScale.z * p.z};
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Runs before anything changes, so a throw leaves the tree intact. A cycle would make the
    // world getters recurse without end.
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) throw std::invalid_argument("An object cannot become a child of itself.");
    }
    // Read while the old parent is still attached, since all three depend on it.
    Vector3 worldPos = position();
    Vector3 worldRot = eulerAngles();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    // Goes in last, so setting the same parent again moves the object to the end of its siblings.
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 3 under a parent scale of 2 gives 1.5 locally.
        localScale = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0};
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Child index " + std::to_string(index) + " is out of range (" +
                                std::to_string(childCount()) + " children).");
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace engine
