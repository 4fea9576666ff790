#pragma once
#include <string>

#include "level/NonBoosterBehaviour.h"

namespace huefall {

// An entry pipe: a ball of any colour that enters it leaves at its record's (MovingPosX,
// MovingPosY), at depth 0 and with half its speed. Its second child holds the label.
class LoaderPipe : public NonBoosterBehaviour {
public:
    engine::Vector2 spawnTransform;

    // Whether the tag is one a ball can carry: the plain ball's or a colour's.
    static bool IsBallTag(const std::string& tag);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace huefall
