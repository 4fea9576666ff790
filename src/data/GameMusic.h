#pragma once
#include "data/JsonFwd.h"

namespace huefall {

// Music and sound-effect volumes, 0.0 to 1.0.
struct GameMusic {
    float GameMusicStatus = 0.0f;
    float GameSoundStatus = 0.0f;
};

void to_json(Json& json, const GameMusic& music);
void from_json(const Json& json, GameMusic& music);

}  // namespace huefall
