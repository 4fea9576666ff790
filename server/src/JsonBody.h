#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace huefall::server {

// Outside JSON read with bounds: nesting deeper than `maxDepth` or anything that is not JSON is
// refused with a 400 before the server looks inside it.
struct JsonBody {
    static nlohmann::json Parse(std::string_view body, int maxDepth = 8);
    // The members a request reads, each refused with the field's name when missing or of the wrong kind.
    static const nlohmann::json& Member(const nlohmann::json& object, const char* name);
    static std::string Text(const nlohmann::json& object, const char* name, std::size_t maxLength);
    static std::int64_t Integer(const nlohmann::json& object, const char* name, std::int64_t least, std::int64_t most);
    static bool ValidText(std::string_view text, std::size_t maxLength);  // no control characters
};

}  // namespace huefall::server
