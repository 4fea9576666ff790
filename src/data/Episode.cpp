/*
 * Converts an Episode to and from a JSON object, using the same four member names in both
 * directions and passing the levels on as a list.
 */
#include "data/Episode.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"EpisodePrice", "EpisodeNumber", "EpisodeStatus", "LevelList"};
}  // namespace

void to_json(Json& json, const Episode& episode) {
    json = Json::object();
    json["EpisodePrice"] = episode.EpisodePrice;
    json["EpisodeNumber"] = episode.EpisodeNumber;
    json["EpisodeStatus"] = EnumJson(episode.EpisodeStatus);
    json["LevelList"] = ListJson(episode.LevelList);
}

// Fields are assigned one by one into the caller's object, so an exception partway leaves the
// earlier ones overwritten.
void from_json(const Json& json, Episode& episode) {
    JsonReader r(json, "Episode", kMembers);
    episode.EpisodePrice = r.Int("EpisodePrice");
    episode.EpisodeNumber = r.Int("EpisodeNumber");
    episode.EpisodeStatus = r.Enum<GameEnums::ProgressStatus>("EpisodeStatus");
    episode.LevelList = r.List<Level>("LevelList");
}

}  // namespace huefall
