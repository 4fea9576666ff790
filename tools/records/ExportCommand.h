#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `export DIR`: every stored record as the plain JSON file DIR/<key>. Values that are not records
// (numbers, plain text) are skipped with a note; a known record that cannot be read is an error.
class ExportCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
