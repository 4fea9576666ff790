#pragma once
#include "RecordsOptions.h"

namespace huefall::records {

// `list`: every stored key, its kind and the size of its stored text, tab-separated.
class ListCommand {
public:
    static int Run(const RecordsOptions& options);
};

}  // namespace huefall::records
