/*
 * Converts the unencrypted values of a data dir to and from text, keeping text and whole numbers
 * apart. Write and Parse handle the one JSON object that holds many values, where the JSON type
 * carries the kind. FromKeyFile handles a file for a single key, where the caller supplies the
 * kind because the bare text cannot tell it.
 */
#include "PlainValues.h"

#include <charconv>
#include <limits>

#include "ErrorText.h"
#include "RecordShapes.h"
#include "ToolError.h"
#include "data/Json.h"
#include "data/store/Utf8.h"

namespace huefall::records {
namespace {

using Kind = engine::PrefValue::Kind;

engine::PrefValue FromJson(const std::string& key, const Json& value) {
    if (value.is_string()) return {Kind::Text, value.get<std::string>(), 0};
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and is
    // refused. 2147483648 is one more than an int holds, so it falls through to the error as well.
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return {Kind::Int, {}, static_cast<int>(number)};
        }
    }
    throw ToolError("\"" + key + "\" is neither text nor a whole number of 32 bits");
}

}  // namespace

std::string PlainValues::Write(const std::vector<engine::PrefWrite>& values) {
    Json json = Json::object();
    for (const engine::PrefWrite& write : values) {
        const std::string& key = write.key;
        const engine::PrefValue& value = write.value;
        if (value.kind == Kind::Int) {
            json[key] = value.number;
        } else if (Utf8::IsValid(value.text) && Utf8::IsValid(key)) {
            json[key] = value.text;
        } else {
            // Checked here because dump throws its own error on text that is not UTF-8, and that
            // one would not name the key.
            throw ToolError(key + ": the text is not UTF-8, so it cannot be exported");
        }
    }
    return json.dump(2) + "\n";
}

std::vector<engine::PrefWrite> PlainValues::Parse(const std::string& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        throw ToolError("not JSON: " + ErrorText::OneLine(e));
    }
    if (!json.is_object()) throw ToolError("not a JSON object of keys and values");
    std::vector<engine::PrefWrite> values;
    for (const auto& [key, value] : json.items()) {
        if (key.empty()) throw ToolError("a value without a key");
        // A known record must not slip in as a plain value, since it would then be stored
        // unencrypted and without the checks of its type.
        if (!RecordShapes::TypeOf(key).empty()) throw ToolError("\"" + key + "\" is a record, which has a file of its own");
        values.push_back({key, FromJson(key, value)});
    }
    return values;
}

engine::PrefValue PlainValues::FromKeyFile(Kind kind, const std::string& text) {
    // Text is taken exactly, a trailing line break included.
    if (kind == Kind::Text) return {Kind::Text, text, 0};
    std::string_view digits = text;
    // An editor or echo often ends a file with a line break, so "42\n" has to read as 42. Only the
    // end is trimmed: a leading space still fails below.
    while (!digits.empty() && (digits.back() == '\n' || digits.back() == '\r' || digits.back() == ' ')) {
        digits.remove_suffix(1);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that does not fit, so `end` must be the end of the
    // digits: "12abc" is refused. It also takes no "+", and reports a number too large for int as
    // an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw ToolError("the game keeps a whole number under this key, and the file holds none");
    }
    return {Kind::Int, {}, number};
}

}  // namespace huefall::records
