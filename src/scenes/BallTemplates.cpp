/*
 * Makes the templates from which balls are built, one for each registered ball colour. A template
 * holds a name and a builder that equips an empty root object with picture, body, collider and
 * Ball behaviour. Sizes and physical values come from PlayFeel, and words, tags and tints from the
 * palette's hue for the colour.
 */
#include "scenes/BallTemplates.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Ball.h"
#include "level/BallColourMixing.h"
#include "level/PlayFeel.h"
#include "level/kinds/KindRegistry.h"
#include "scenes/Palette.h"

namespace huefall {
namespace {
using Colour = GameEnums::SpriteColorType;

const engine::Color kSmallBallColour(0.3f, 0.3f, 0.35f);

// The ball's pictures by colour when it changes colour, with the tint each is drawn in, then
// the small ball.
void GiveBallPictures(Ball& ball) {
    // The two lists run in parallel: the picture at an index is drawn in the tint at the same
    // index, so always add to both. With 5 picture colours the small ball lands at index 5, the
    // last.
    for (Colour c : BallColourMixing::PictureColours()) {
        ball.ballImage.push_back(std::string("ball_") + HueOf(c).word);
        ball.ballImageColour.push_back(HueOf(c).color);
    }
    ball.ballImage.emplace_back("ball_small");
    ball.ballImageColour.push_back(kSmallBallColour);
}
}  // namespace

engine::Template BallTemplate(Colour colour) {
    const Hue& hue = HueOf(colour);
    // The builder captures just the colour and looks the hue up again itself, so it keeps no
    // reference to the local one.
    return engine::Template(colour == Colour::Basic ? GameConstants::BasicTag : hue.tag, [colour](engine::GameObject& root) {
        const Hue& h = HueOf(colour);
        root.tag = h.tag;
        root.layer = GameConstants::BallLayer;
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->sprite = std::string("ball_") + h.word;
        picture->color = h.color;
        // A sprite is sized by its full width and height, the collider by its radius; doubling the
        // radius makes the two cover the same circle.
        picture->size = {2 * PlayFeel::kBallRadius, 2 * PlayFeel::kBallRadius};
        picture->sortingOrder = 2;
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(PlayFeel::kBallGravityScale);
        body->SetMass(PlayFeel::kBallMass);
        body->SetDrag(PlayFeel::kBallLinearDrag);
        auto* shape = root.AddComponent<engine::CircleCollider2D>();
        shape->SetRadius(PlayFeel::kBallRadius);
        shape->SetSharedMaterial({PlayFeel::kBallFriction, PlayFeel::kBallBounciness});
        auto* ball = root.AddComponent<Ball>();
        GiveBallPictures(*ball);
        ball->smallBallScale = PlayFeel::kSmallBallScale;
        ball->smallBallRadius = PlayFeel::kSmallBallRadius;
    });
}

std::vector<engine::Template> BallTemplates() {
    std::vector<engine::Template> list;
    // The registry decides which colours get a template, so a newly registered ball kind needs no
    // change here.
    for (Colour c : KindRegistry::Game().ListColours(KindFamily::Ball)) {
        list.push_back(BallTemplate(c));
    }
    return list;
}

}  // namespace huefall
