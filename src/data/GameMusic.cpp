/*
 * Converts the two volume settings to and from JSON.
 */
#include "data/GameMusic.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"GameMusicStatus", "GameSoundStatus"};
}  // namespace

void to_json(Json& json, const GameMusic& music) {
    json = Json::object();
    // Despite the names, both values are levels and not switches: 0.5 means half volume, so they
    // must stay floats on both paths.
    json["GameMusicStatus"] = FloatJson(music.GameMusicStatus);
    json["GameSoundStatus"] = FloatJson(music.GameSoundStatus);
}

void from_json(const Json& json, GameMusic& music) {
    JsonReader r(json, "GameMusic", kMembers);
    music.GameMusicStatus = r.Float("GameMusicStatus");
    music.GameSoundStatus = r.Float("GameSoundStatus");
}

}  // namespace huefall
