/*
 * Checks and converts the members of one JSON object for the records' from_json functions. The
 * constructor decides whether the object can be the record at all; after that each typed read
 * looks its member up through Find, returns a default when there is no value, and otherwise
 * converts it or throws through Fail. The reader keeps a reference to the JSON, and Find returns
 * pointers into it, so the JSON must outlive the reader and stay unchanged while they are in use.
 */
#include "data/JsonReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "data/TextParse.h"

namespace huefall {
namespace {

// Accepts a number when it is whole and fits 32 bits, however the JSON spells it: 3 and 3.0 both
// give 3, while 2.5 and 2147483648 give nullopt.
std::optional<int32_t> Int32Of(const Json& value) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // Must come before the signed test, which is also true for unsigned numbers. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(high)) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < low || number > high) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
        // The range is checked before the cast because converting an out-of-range double to
        // int32_t is undefined behaviour. Both limits are exact as doubles.
        if (number < static_cast<double>(low) || number > static_cast<double>(high)) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    return std::nullopt;
}

// Bag values are text; plain numbers and booleans are taken as their text so that a
// hand-written layout may say 2.5 instead of "2.5".
std::optional<std::string> BagTextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A null property stays in the bag with empty text instead of being dropped.
    if (value.is_null()) return std::string();
    if (value.is_boolean()) return std::string(value.get<bool>() ? "true" : "false");
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

}  // namespace

JsonReader::JsonReader(const Json& json, std::string_view record, std::span<const std::string_view> members,
                       Names names)
    : json_(json), record_(record), names_(names) {
    if (!json_.is_object()) throw RecordShapeError(record_ + ": the JSON is not an object");
    // An empty object passes, and every member then reads as its default.
    if (json_.empty()) return;
    for (auto it = json_.begin(); it != json_.end(); ++it) {
        for (auto member : members) {
            if (Matches(it.key(), member)) return;
        }
    }
    throw RecordShapeError(record_ + ": the JSON has none of the record's members");
}

bool JsonReader::Matches(std::string_view key, std::string_view member) const {
    return names_ == Names::Exact ? key == member : EqualsIgnoreCase(key, member);
}

const Json* JsonReader::Find(std::string_view member) const {
    // An exact match wins over one that differs in case. With AnyCase and no exact match, the
    // first key in document order that fits is taken.
    auto found = json_.find(member);
    if (found == json_.end() && names_ == Names::AnyCase) {
        for (auto it = json_.begin(); it != json_.end(); ++it) {
            if (EqualsIgnoreCase(it.key(), member)) {
                found = it;
                break;
            }
        }
    }
    if (found == json_.end() || found->is_null()) return nullptr;
    return &*found;
}

// Builds messages such as "Level: member BucketCount is not a 32-bit integer".
void JsonReader::Fail(std::string_view member, std::string_view problem) const {
    throw RecordShapeError(record_ + ": member " + std::string(member) + " " + std::string(problem));
}

int32_t JsonReader::Int(std::string_view member) const {
    const Json* value = Find(member);
    if (!value) return 0;
    auto number = Int32Of(*value);
    if (!number) Fail(member, "is not a 32-bit integer");
    return *number;
}

float JsonReader::Float(std::string_view member) const {
    const Json* value = Find(member);
    if (!value) return 0.0f;
    if (!value->is_number()) Fail(member, "is not a number");
    double number = value->get<double>();
    // Compared as a double, before narrowing: 1e39 is a valid double but too large for a float,
    // and that cast would be undefined.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) Fail(member, "is out of float range");
    return static_cast<float>(number);
}

bool JsonReader::Bool(std::string_view member) const {
    const Json* value = Find(member);
    if (!value) return false;
    if (!value->is_boolean()) Fail(member, "is not true or false");
    return value->get<bool>();
}

std::optional<std::string> JsonReader::Text(std::string_view member) const {
    const Json* value = Find(member);
    if (!value) return std::nullopt;
    if (!value->is_string()) Fail(member, "is not text");
    return value->get<std::string>();
}

PropertyBag JsonReader::Bag(std::string_view member) const {
    PropertyBag bag;
    const Json* value = Find(member);
    if (!value) return bag;
    if (!value->is_object()) Fail(member, "is not an object");
    for (auto it = value->begin(); it != value->end(); ++it) {
        auto text = BagTextOf(*it);
        if (!text) Fail(member, "has a property that is not text: " + it.key());
        // Set keeps the order in which the JSON lists the properties, and would replace the text
        // of a repeated key instead of throwing as Add does.
        bag.Set(it.key(), *text);
    }
    return bag;
}

// Takes a member name or a number. A JSON number need only fit 32 bits and is not compared with
// the names, so the result can lie outside the enum; ProfileCheck, for one, resets such values
// later.
int32_t JsonReader::EnumNumber(std::string_view member, std::span<const std::string_view> names) const {
    const Json* value = Find(member);
    if (!value) return 0;
    if (value->is_string()) {
        auto number = EnumNumberFromText(value->get_ref<const std::string&>(), names);
        if (!number) Fail(member, "is not a member name or number: \"" + value->get<std::string>() + "\"");
        return *number;
    }
    auto number = Int32Of(*value);
    if (!number) Fail(member, "is not a 32-bit integer or member name");
    return *number;
}

}  // namespace huefall
