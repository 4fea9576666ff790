#pragma once
#include <memory>

#include "data/JsonFwd.h"
#include "data/Level.h"

namespace huefall {

// The part of a level record that play needs (layout, spawners, bucket count, instruction,
// booster allowances) as a compact JSON object: property bags only, since the typed views are
// worked out again on every write. Progress members (status, identifier) stay with the
// catalogue's own record.
class ShareableLevel {
public:
    static constexpr size_t kMaxBagKeys = 32;
    static constexpr size_t kMaxText = 64;

    static Json ToJson(const Level& level);
    // Throws ShareCodeError naming what is not in the expected form.
    static std::shared_ptr<Level> FromJson(const Json& json);
    // Puts the content members of `content` into `record`, keeping the record's progress.
    static void CopyContent(const Level& content, Level& record);
};

}  // namespace huefall
