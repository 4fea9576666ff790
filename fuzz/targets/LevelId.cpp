// A level as written on the command line and in recordings ("0:3").
#include "replay/LevelId.h"
#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"

using huefall::LevelId;
using huefall::fuzz::Check;

int FuzzLevelId(const std::uint8_t* data, std::size_t size) {
    const std::optional<LevelId> id = LevelId::Parse(huefall::fuzz::AsText(data, size));
    if (!id) return 0;
    Check(id->episode >= 0 && id->level >= 0, "A level id read with a negative number");
    // The text compared is the id's own spelling, not the input, so another spelling of the same
    // level may pass. Testing again first makes a refused text a finding, not a read of an empty
    // optional.
    const std::optional<LevelId> again = LevelId::Parse(id->ToString());
    Check(again && *again == *id, "A level id does not read back as written: " + id->ToString());
    return 0;
}
