#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `encrypt`: plaintext on standard input, taken byte for byte; its stored (Base64) form on standard
// output, with a fresh salt and vector.
class EncryptCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
