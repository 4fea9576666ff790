// What a ball does when it meets something: colour mixing and the removal zone.
#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameManager.h"
#include "level/Ball.h"
#include "level/BallColourMixing.h"

namespace huefall {
namespace {
// Episode numbers count from zero.
constexpr int kFourthEpisode = 3;

bool InFourthEpisode() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->EpisodeActiveNumber == kFourthEpisode;
}
}  // namespace

void Ball::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject()); }

// Outside the fourth episode balls touching balls do nothing, so they are not even noted.
void Ball::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer == GameConstants::BallLayer && InFourthEpisode()) Contact(other.gameObject());
}

// Compares object identity, so two balls with equal names or tags still count as different
// contacts.
bool Ball::HasHit(const engine::GameObject& other) const {
    for (const auto& seen : hitobjectname) {
        if (seen.Get() == &other) return true;
    }
    return false;
}

// Filter and gear rules run once per object, on the first contact, whereas ball mixing and the
// removal zone are checked on every contact. A false result from FirstContact or Colour ends the
// handling before the zone check.
void Ball::Contact(engine::GameObject& other) {
    if (gameObject().DestroyRequested()) return;
    const bool fourthEpisode = InFourthEpisode();
    if (!HasHit(other)) {
        hitobjectname.emplace_back(&other);
        if (!FirstContact(other, fourthEpisode)) return;
    }
    // The ball's own tag changes here, so a ball handled second sees the first one's new tag: if
    // blue meets green and blue is handled first, it turns cyan, and green then finds no row for
    // cyan and stays green.
    if (fourthEpisode && other.layer == GameConstants::BallLayer) {
        if (auto touch = BallColourMixing::AgainstBall(gameObject().tag, other.name, other.tag)) {
            if (!Colour(touch->tag, BallColourMixing::PictureEntry(touch->picture).value_or(-1))) return;
        }
    }
    if (other.CompareTag(GameConstants::BallDisableZone)) engine::Engine::Current().Destroy(&gameObject());
}

// False when a picture the rule needs is missing: the handling of this contact stops there.
bool Ball::FirstContact(engine::GameObject& other, bool fourthEpisode) {
    const int layer = other.layer;
    // This must come before the general gear rule below, which would otherwise recolour the plain
    // ball without shrinking it.
    if (fourthEpisode && layer == GameConstants::GearLayer && gameObject().CompareTag(GameConstants::BasicTag)) {
        return BecomeSmall(other.tag);
    }
    if (layer != GameConstants::FilterLayer && layer != GameConstants::GearLayer) return true;
    auto mixed = BallColourMixing::ThroughFilter(gameObject().tag, other.tag);
    // A pair without a mix is no failure, so the contact carries on.
    if (!mixed) return true;
    return Colour(mixed->tag, BallColourMixing::PictureEntry(mixed->picture).value_or(-1));
}

bool Ball::BecomeSmall(const std::string& tag) {
    transform().localScale = {smallBallScale, smallBallScale, smallBallScale};
    if (auto* circle = gameObject().GetComponent<engine::CircleCollider2D>()) circle->SetRadius(smallBallRadius);
    // It wears its colour's picture, drawn small, so its colour (and the colour-blind aid's
    // symbol) reads as on a big ball; only a small ball with no colour of play looks plain.
    if (!Colour(tag, BallColourMixing::PictureEntry(tag).value_or(kSmallBallPicture))) return false;
    // Drawn at the size of its circle.
    if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->size = {2 * smallBallRadius, 2 * smallBallRadius};
    return true;
}

// The tag is set before the picture is checked, so the ball counts as the new colour even when
// this returns false. Callers pass -1 for a colour name without a picture entry.
bool Ball::Colour(const std::string& tag, int picture) {
    gameObject().tag = tag;
    if (picture < 0 || static_cast<size_t>(picture) >= ballImage.size()) return false;
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = ballImage[static_cast<size_t>(picture)];
        // The tint list may be shorter than the picture list; the renderer then keeps its present
        // colour.
        if (static_cast<size_t>(picture) < ballImageColour.size()) renderer->color = ballImageColour[static_cast<size_t>(picture)];
    }
    return true;
}

}  // namespace huefall
