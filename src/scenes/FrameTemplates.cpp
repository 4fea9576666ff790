/*
 * Builds the solid parts of a level: the static frame pieces and the moving bar. A frame piece is
 * described as a list of rectangles, and Piece turns each of them into a child object with a
 * picture and a box collider. The shared arm constants are combined in FrameTemplates, so changing
 * a thickness, length or gap reshapes every piece that uses it. The moving bar is a single object
 * with a kinematic body instead.
 */
#include "scenes/FrameTemplates.h"

#include <string>
#include <utility>

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BackGround.h"
#include "level/MovingRigidBar.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
using engine::Vector2;
namespace F = PlayFeel;

// A rectangle of a piece: centre and size relative to the piece's centre.
struct Arm {
    Vector2 centre;
    Vector2 size;
};

constexpr float T = F::kBarThickness;
constexpr float A = F::kBarArm;
constexpr float G = F::kBarGap;
const engine::Color kBarColour(0.55f, 0.45f, 0.35f);

// Arms reaching from the centre (the centre square belongs to the vertical or horizontal run).
const Arm kLeft{{-A / 2, 0}, {A, T}};
// A full arm runs from the centre outwards: with A = 2 its middle lies at 1 and it covers 0 to 2.
const Arm kRight{{A / 2, 0}, {A, T}};
const Arm kUp{{0, A / 2}, {T, A}};
const Arm kDown{{0, -A / 2}, {T, A}};
// Fills the centre square in pieces where no full run passes through the middle. Without it, arms
// that start at the centre line would leave a notch at the corner where they meet.
const Arm kCore{{0, 0}, {T, T}};
const Arm kHorizontal{{0, 0}, {2 * A, T}};
const Arm kVertical{{0, 0}, {T, 2 * A}};
// Arms that stop short of the centre by the gap.
const Arm kLeftShort{{-(A + G) / 2, 0}, {A - G, T}};
// Covers G to A on its side. With A = 2 and G = 0.5 the middle is at 1.25 and the length 1.5, so
// it runs from 0.5 to 2 and its outer end matches that of a full arm.
const Arm kRightShort{{(A + G) / 2, 0}, {A - G, T}};
const Arm kUpShort{{0, (A + G) / 2}, {T, A - G}};
const Arm kDownShort{{0, -(A + G) / 2}, {T, A - G}};

// The builder keeps its own copy of the arms, so the list passed in need not outlive this call.
engine::Template Piece(std::string name, std::vector<Arm> arms) {
    return engine::Template(std::move(name), [arms](engine::GameObject& root) {
        root.layer = GameConstants::BoundaryLayer;
        for (size_t i = 0; i < arms.size(); ++i) {
            engine::GameObject* arm = engine::CreateGameObject("Arm" + std::to_string(i), &root);
            // The layer is set on each arm as well as on the root, because the arms are the
            // objects that carry the colliders.
            arm->layer = GameConstants::BoundaryLayer;
            arm->transform().localPosition = arms[i].centre;
            auto* picture = arm->AddComponent<engine::SpriteRenderer>();
            picture->color = kBarColour;
            picture->size = arms[i].size;
            auto* box = arm->AddComponent<engine::BoxCollider2D>();
            // Picture and box share one size and one centre, so the solid area is exactly the
            // drawn rectangle.
            box->SetSize(arms[i].size);
            box->SetSharedMaterial({F::kBarFriction, 0});
        }
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->color = kBarColour;
        picture->size = {0, 0};  // the arms draw the piece
        // Added last, when the arms and the root's picture are already in place.
        root.AddComponent<BackGround>();
    });
}
}  // namespace

std::vector<engine::Template> FrameTemplates() {
    return {
        Piece("Block", {{{0, 0}, F::kBlockSize}}),
        Piece("MiddleBar", {kHorizontal}),
        Piece("VerticalBar", {kVertical}),
        Piece("CrossBar", {kHorizontal, kUp, kDown}),
        Piece("LeftTopOpenCrossBar", {kRight, kDown, kCore, kLeftShort, kUpShort}),
        Piece("RightTopOpenCrossBar", {kLeft, kDown, kCore, kRightShort, kUpShort}),
        Piece("LeftDownOpenCrossBar", {kRight, kUp, kCore, kLeftShort, kDownShort}),
        Piece("RightDownOpenCrossBar", {kLeft, kUp, kCore, kRightShort, kDownShort}),
        Piece("LeftOpenMiddleBar", {kRight, kCore, kLeftShort}),
        Piece("RightOpenMiddleBar", {kLeft, kCore, kRightShort}),
        Piece("LeftSideTShapeBar", {kVertical, kLeft}),
        Piece("RightSideTShapeBar", {kVertical, kRight}),
        Piece("TopOpenVerticalBar", {kDown, kCore, kUpShort}),
        Piece("BottomOpenVerticalBar", {kUp, kCore, kDownShort}),
        Piece("RightSideDoubleOpenTShapeBar", {kRight, kCore, kUpShort, kDownShort}),
        Piece("CenterOpenMiddleBar", {kLeftShort, kRightShort}),
    };
}

engine::Template MovingBarTemplate() {
    return engine::Template("MovingBar", [](engine::GameObject& root) {
        root.tag = GameConstants::MovingRigidBarTag;
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->sprite = "moving_bar";
        picture->color = engine::Color(0.85f, 0.3f, 0.3f);
        picture->size = F::kMovingBarSize;
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        // A kinematic body is not moved by gravity or by the balls that hit it.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        // The box has the size of the picture, so balls touch the bar where it is seen.
        box->SetSize(F::kMovingBarSize);
        box->SetSharedMaterial({F::kMovingBarFriction, 0});
        root.AddComponent<MovingRigidBar>();
    });
}

}  // namespace huefall
