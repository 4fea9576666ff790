#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `export DIR`: a backup that import takes back. Every stored record as the plain JSON file
// DIR/<key>, and every other value (numbers, plain text, damaged copies set aside) with its kind in
// DIR/plain-values.json. A record of the game that cannot be read is an error; the rest is still
// exported.
class ExportCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
