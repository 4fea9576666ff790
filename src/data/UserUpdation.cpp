/*
 * Converts the two start-up update flags to and from JSON under their field names; reading assigns
 * both, so neither keeps its earlier value, and the names must stay alike in the list and both
 * functions.
 */
#include "data/UserUpdation.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"IsNewUpdateAvailable", "IsUserDataUpdateAvailable"};
}  // namespace

void to_json(Json& json, const UserUpdation& flags) {
    json = Json::object();
    json["IsNewUpdateAvailable"] = flags.IsNewUpdateAvailable;
    json["IsUserDataUpdateAvailable"] = flags.IsUserDataUpdateAvailable;
}

void from_json(const Json& json, UserUpdation& flags) {
    JsonReader r(json, "UserUpdation", kMembers);
    flags.IsNewUpdateAvailable = r.Bool("IsNewUpdateAvailable");
    flags.IsUserDataUpdateAvailable = r.Bool("IsUserDataUpdateAvailable");
}

}  // namespace huefall
