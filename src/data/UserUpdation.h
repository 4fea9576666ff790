#pragma once
#include "data/JsonFwd.h"

namespace huefall {

// Whether the next start-up merges this release's catalogue and profile defaults into the
// stored ones.
struct UserUpdation {
    bool IsNewUpdateAvailable = false;
    bool IsUserDataUpdateAvailable = false;
};

void to_json(Json& json, const UserUpdation& flags);
void from_json(const Json& json, UserUpdation& flags);

}  // namespace huefall
