/*
 * Teleports balls that touch the pipe's trigger to an exit point read once from the layout record
 * in Start. Later changes to the record therefore do not move the exit.
 */
#include "level/LoaderPipe.h"

#include <algorithm>
#include <array>

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/PipeLabel.h"

namespace huefall {
namespace {
constexpr int kLabelChild = 1;
}  // namespace

bool LoaderPipe::IsBallTag(const std::string& tag) {
    using G = GameConstants;
    // Built on the first call and reused, since the check runs for every collider that enters.
    static const std::array<std::string, 9> kBallTags{G::BasicTag, G::RedTag,   G::BlueTag,    G::GreenTag, G::YellowTag,
                                                      G::CyanTag,  G::BlackTag, G::MagentaTag, G::OrangeTag};
    return std::find(kBallTags.begin(), kBallTags.end(), tag) != kBallTags.end();
}

void LoaderPipe::Start() {
    if (!gameNonBoosters) return;
    spawnTransform = {gameNonBoosters->MovingPosX(), gameNonBoosters->MovingPosY()};
    // The label is child 1, so the pipe needs at least two children to have one.
    if (gameObject().childCount() > kLabelChild) PipeLabel::Apply(*gameObject().GetChild(kLabelChild), gameNonBoosters->Color());
}

void LoaderPipe::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& ball = other.gameObject();
    if (!IsBallTag(ball.tag)) return;
    ball.transform().SetPosition({spawnTransform.x, spawnTransform.y, 0});
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
        // Scaling the vector slows the ball but keeps its direction. A collider without a body is
        // only moved.
        body->SetVelocity(body->velocity() * GameConstants::PointFiveConstantValue);
    }
}

}  // namespace huefall
