#pragma once
#include <string>

#include "data/Json.h"

namespace huefall::records {

// One stored record, opened and checked.
struct StoredRecord {
    std::string text;  // the decrypted JSON text, as stored
    Json json;
};

class StoredRecordReader {
public:
    // Decrypts the value under key, parses it and checks it against the key's record type.
    // Throws ToolError "KEY: reason" when any step fails.
    static StoredRecord Read(const std::string& key);
    // Parses JSON text and checks it against the key's record type; ToolError with the reason.
    static Json Parse(const std::string& key, const std::string& text);
};

}  // namespace huefall::records
