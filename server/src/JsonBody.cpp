/*
 * Parses JSON request bodies and reads single fields from them, turning each kind of bad input
 * into an ApiError 400. Parse comes first and bounds the nesting; Text and Integer then fetch
 * through Member, check the type, and check the value last. ValidText holds the text rule on its
 * own, so it can be used without a JSON object.
 */
#include "JsonBody.h"

#include "ApiError.h"

namespace huefall::server {
namespace {
struct TooDeep {};
}  // namespace

nlohmann::json JsonBody::Parse(std::string_view body, int maxDepth) {
    try {
        // The callback runs while parsing, so the throw stops the work early; returning false
        // would only drop the value. The outermost value has depth 0: with a limit of 8, a number
        // inside eight nested arrays passes and one inside nine throws.
        return nlohmann::json::parse(body, [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxDepth) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        throw ApiError(400, "too_deep", "The JSON body nests deeper than " + std::to_string(maxDepth) + " levels.");
    } catch (const nlohmann::json::exception&) {
        throw ApiError(400, "bad_json", "The body is not valid JSON.");
    }
}

// The result points into `object` and lives only as long as it does. A member that is null counts
// as present.
const nlohmann::json& JsonBody::Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw ApiError(400, "bad_request", "The body must be a JSON object.");
    const auto found = object.find(name);
    if (found == object.end()) throw ApiError(400, "missing_field", std::string("The field \"") + name + "\" is missing.");
    return *found;
}

// Length is counted in bytes, so a two-byte UTF-8 letter uses two of `maxLength`. Bytes from 0x80
// up pass because they are read as unsigned.
bool JsonBody::ValidText(std::string_view text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength) return false;
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string JsonBody::Text(const nlohmann::json& object, const char* name, std::size_t maxLength) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_string()) throw ApiError(400, "wrong_type", std::string("The field \"") + name + "\" must be text.");
    const auto& text = value.get_ref<const std::string&>();
    if (!ValidText(text, maxLength))
        throw ApiError(400, "bad_value", std::string("The field \"") + name + "\" must be 1 to " + std::to_string(maxLength) +
                                             " characters without control characters.");
    return text;
}

std::int64_t JsonBody::Integer(const nlohmann::json& object, const char* name, std::int64_t least, std::int64_t most) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_number_integer()) throw ApiError(400, "wrong_type", std::string("The field \"") + name + "\" must be a whole number.");
    // An unsigned value above the signed range would turn negative when read as int64. Anything
    // above `most` becomes `most + 1` instead: with `most` 100, 18446744073709551615 reads as 101
    // and fails the range check rather than passing as -1.
    const std::int64_t number = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)
                                    ? most + 1
                                    : value.get<std::int64_t>();
    if (number < least || number > most)
        throw ApiError(400, "out_of_range", std::string("The field \"") + name + "\" must be from " + std::to_string(least) + " to " +
                                                std::to_string(most) + ".");
    return number;
}

}  // namespace huefall::server
