#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `import DIR`: stores every file DIR/<key> as the encrypted record <key>. Every file is checked
// first (a plain key name, UTF-8 JSON that fits the key's record type); one bad file and nothing
// is written.
class ImportCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
