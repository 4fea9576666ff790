#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "level/SpawneeBehaviour.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace huefall {

// A ball: its pictures by colour, its body, and the objects whose triggers it has handled.
// When it first runs it gets one small random push so that balls from one spot spread. Its
// colour is its tag: filters and coloured gears mix it, balls of the fourth episode mix on
// touch, and a removal zone takes it away.
class Ball : public SpawneeBehaviour {
public:
    static constexpr int kSmallBallPicture = 8;

    // Red, blue, green, yellow, cyan, black, magenta, orange, then the small ball.
    std::vector<std::string> ballImage;
    // The tint each picture is drawn in, by the same entries (the pictures are drawn as shapes).
    std::vector<engine::Color> ballImageColour;
    engine::Handle<engine::Rigidbody2D> ballRigidBody;
    std::vector<engine::Handle<engine::GameObject>> hitobjectname;
    engine::Handle<engine::GameObject> defaultBall;
    // What a plain ball becomes on a gear of the fourth episode: its local scale and the local
    // radius of its circle (the template sets both).
    float smallBallScale = 0.04f;
    float smallBallRadius = 2.5f;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Balls are solid to each other, so ball-to-ball contacts arrive as collisions.
    void OnCollisionEnter2D(engine::Collider2D& other) override;

    // The contact rules for one object met, in order: first-contact mixing, ball-to-ball mixing,
    // removal zone.
    void Contact(engine::GameObject& other);
    bool HasHit(const engine::GameObject& other) const;

private:
    // Tag ← `tag`, picture ← the entry; false when there is no such picture (the tag stays).
    bool Colour(const std::string& tag, int picture);
    bool FirstContact(engine::GameObject& other, bool fourthEpisode);
    bool BecomeSmall(const std::string& tag);
};

}  // namespace huefall
