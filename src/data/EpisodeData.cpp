/*
 * Writes EpisodeData as a JSON object and rebuilds it through its constructor; AnyCase lets the
 * written "EpisodeNumber" match the parameter name "episodeNumber".
 */
#include "data/EpisodeData.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kParameters[] = {"episodeNumber", "episodeStatus", "userLevelWonCount"};
}  // namespace

void to_json(Json& json, const EpisodeData& data) {
    json = Json::object();
    json["EpisodeNumber"] = data.EpisodeNumber;
    json["EpisodeStatus"] = EnumJson(data.EpisodeStatus);
    json["UserLevelWonCount"] = data.UserLevelWonCount;
}

EpisodeData EpisodeDataFromJson(const Json& json) {
    JsonReader r(json, "EpisodeData", kParameters, JsonReader::Names::AnyCase);
    // C++ does not fix the order of these three reads, so none may rely on another.
    return EpisodeData(r.Int("episodeNumber"), r.Enum<GameEnums::ProgressStatus>("episodeStatus"),
                       r.Int("userLevelWonCount"));
}

}  // namespace huefall
