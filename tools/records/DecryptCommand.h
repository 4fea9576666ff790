#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `decrypt`: one stored (Base64) value on standard input, its plaintext on standard output as it is.
class DecryptCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
