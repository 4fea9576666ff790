#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `show KEY`: the stored record's JSON, decrypted, checked against the key's record type, indented.
class ShowCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
