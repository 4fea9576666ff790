#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `import DIR`: takes back what export wrote. Every file DIR/<key> is stored as the encrypted record
// <key>, except a file named after one of the game's plain keys, stored as a plain value of that
// key's kind, and DIR/plain-values.json, whose values are stored as they are. Every file is checked
// first (a plain key name, UTF-8 JSON that fits the key's record type and that the game can play
// with); one bad file and nothing is written. The values are written in one transaction: all of
// them, or, if it is cut off, none.
class ImportCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
