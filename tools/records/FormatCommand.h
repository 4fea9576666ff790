#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `format KIND FILE`: reads FILE, plain JSON, as the record KIND names (catalogue, presets,
// profile, updates) and rewrites it in the form the game writes that record: indented by two,
// members in declaration order, the computed views of the property bags filled in from the
// bags. This is how the packed defaults are kept.
class FormatCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
