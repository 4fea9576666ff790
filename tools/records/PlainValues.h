#pragma once
#include <string>
#include <vector>

#include "engine/PrefsBackend.h"

namespace huefall::records {

// The plain (unencrypted) values of a data dir in an export: one JSON object in the file
// "plain-values.json", key to text (a JSON string) or integer (a JSON number), so that their kind
// comes back on import.
class PlainValues {
public:
    static constexpr const char* kFileName = "plain-values.json";

    // Throws ToolError for text that is not UTF-8.
    static std::string Write(const std::vector<engine::PrefWrite>& values);
    // Throws ToolError with a one-line reason.
    static std::vector<engine::PrefWrite> Parse(const std::string& text);
    // The text of a file named after a plain key, read as that key's kind. Throws ToolError.
    static engine::PrefValue FromKeyFile(engine::PrefValue::Kind kind, const std::string& text);
};

}  // namespace huefall::records
