#pragma once
#include <cstdint>
#include <string>

#include "data/GameEnums.h"
#include "engine/Vector.h"

namespace huefall {

// The template list a kind is drawn from, which is also how the level screen places it.
// Bucket entries index the current theme's bucket list; SpawnPipe entries the loaderPipe list;
// balls are spawned, never laid out.
enum class KindFamily { Bucket, SpawnPipe, ExitPipe, EntryPipe, Background, Gear, MovingBar, Filter, Ball };

// What a record's second point (movingPosX/Y) means without isMovingEnable.
enum class SecondPoint { None, Exit };

// How the editor shows and offers a kind.
struct EditorOffer {
    engine::Vector2 footprint{32, 32};  // the marker's size in screen pixels
    SecondPoint secondPoint = SecondPoint::None;
};

// One kind of object: its stored number and name, the template that draws it (family and entry),
// the colour it carries and how the editor offers it.
struct ObjectKind {
    static constexpr int32_t kNotLaidOut = -1;

    std::string name;                  // as stored and shown: "RedBucket"
    int32_t number = kNotLaidOut;      // the NonBoosterType value a layout record stores
    KindFamily family = KindFamily::Background;
    int entry = 0;                     // in the family's template list
    GameEnums::SpriteColorType colour = GameEnums::SpriteColorType::Basic;
    EditorOffer editor;

    bool IsLaidOut() const { return number != kNotLaidOut; }
};

}  // namespace huefall
