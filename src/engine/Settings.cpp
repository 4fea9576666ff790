/*
 * Holds one process-wide JSON tree of settings, built up in layers and read by dotted key.
 * LoadDefaults and Overlay parse a text into a tree and hand it to Merge, which moves over what
 * fits and leaves out what has the wrong kind or range. Find walks the tree for the getters, which
 * answer the caller's fallback when a value is absent or of another kind. Layers must be laid in
 * from weakest to strongest, since a later one replaces earlier values.
 */
#include "engine/Settings.h"

#include <cstdio>
#include <map>
#include <utility>

#include "engine/JsonNesting.h"
#include "engine/LimitedRead.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Json& Root() {
    static Json root = Json::object();
    return root;
}

struct Range {
    double low, high;
    bool Holds(double value) const { return value >= low && value <= high; }
};

std::vector<std::string>& Sources() {
    static std::vector<std::string> sources;
    return sources;
}

std::map<std::string, Range>& Bounds() {
    static std::map<std::string, Range> bounds;
    return bounds;
}

// Fifteen significant digits show 0.1 as 0.1 and 5 without a decimal point, and fit the buffer
// with sign and exponent.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The sentence for a number outside its key's range, or nothing.
std::optional<std::string> OutOfRange(const std::string& key, const Json& value, const std::string& source) {
    auto bound = Bounds().find(key);
    // Only a number under a bounded key is judged here; text under such a key passes on to the
    // kind check in Merge.
    if (!value.is_number() || bound == Bounds().end() || bound->second.Holds(value.get<double>())) return std::nullopt;
    return "The setting " + key + " in " + source + " is ignored: it must be a number from " + Number(bound->second.low) +
           " to " + Number(bound->second.high) + ", not " + Number(value.get<double>()) + "; the default stays.";
}

// What a setting holds, in the words of a message; whole and fractional numbers are one kind.
const char* KindOf(const Json& value) {
    if (value.is_object()) return "a group of settings";
    if (value.is_array()) return "a list";
    if (value.is_string()) return "text";
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "true or false";
    return "null";
}

// Lays `from` over `into` key by key, going into groups both have. Values move over rather than
// being copied, and groups are walked without recursion: neither recurses however deep `from` is.
// A value whose kind differs from a value already in place (not null) is left out, with a sentence.
void Merge(Json& into, Json from, const std::string& source, std::vector<std::string>* ignored) {
    struct Level {
        Json* into;
        Json* from;
        std::string prefix;
    };
    // Groups wait here as pointers into the two trees. They stay valid while siblings are added,
    // since the library's objects are maps whose nodes do not move.
    std::vector<Level> pending{{&into, &from, ""}};
    while (!pending.empty()) {
        Level level = std::move(pending.back());
        pending.pop_back();
        for (auto it = level.from->begin(); it != level.from->end(); ++it) {
            const std::string key = level.prefix + it.key();
            const auto there = level.into->find(it.key());
            // The range check comes first, so an out-of-range number is refused even when its key
            // has no value in place yet.
            if (auto refused = OutOfRange(key, *it, source)) {
                if (ignored) ignored->push_back(*refused);
            } else if (there == level.into->end() || there->is_null()) {
                (*level.into)[it.key()] = std::move(*it);
            } else if (std::string(KindOf(*there)) != KindOf(*it)) {
                if (ignored) {
                    ignored->push_back("The setting " + key + " in " + source + " is ignored: it must be " +
                                       KindOf(*there) + ", not " + KindOf(*it) + "; the default stays.");
                }
            } else if (it->is_object()) {
                // With {"store":{"a":1}} in place and {"store":{"b":2}} laid over it, store is
                // queued with the prefix "store." and a later round adds b beside a. A list is not
                // a group and is replaced whole.
                pending.push_back({&*there, &*it, key + "."});
            } else {
                *there = std::move(*it);
            }
        }
    }
}

// The sentence for a settings file that cannot be used, or nothing with `parsed` filled in.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file, Json& parsed) {
    using Problem = LimitedRead::Problem;
    const std::string name = file.string();
    const LimitedRead read = LimitedRead::From(file, Settings::kLargestFile);
    switch (read.problem) {
        case Problem::None: break;
        case Problem::Folder: return name + " is a folder, not a settings file.";
        case Problem::TooLarge:
            return "The settings file " + name + " is larger than " + std::to_string(Settings::kLargestFile >> 20) +
                   " MB, far larger than settings can be; it is not read.";
        case Problem::CannotOpen:
        case Problem::ReadFailed: return "Cannot read the settings file " + name + ": " + read.reason + ".";
    }
    // parse_error and out_of_range derive from Json::exception, so they must be caught before it
    // to get their own sentences.
    try {
        parsed = ParseJsonNestedAtMost<Json>(read.text, Settings::kDeepestNesting);
    } catch (const Json::parse_error& e) {
        return "The settings file " + name + " is not JSON (the error is at byte " + std::to_string(e.byte) + ").";
    } catch (const Json::out_of_range&) {
        return "The settings file " + name + " holds a number too large to read.";
    } catch (const Json::exception&) {
        return "The settings file " + name + " cannot be read as JSON.";
    } catch (const JsonTooDeep&) {
        return "The settings file " + name + " nests more than " + std::to_string(Settings::kDeepestNesting) +
               " levels deep; settings are only a few levels deep.";
    }
    if (!parsed.is_object()) return "The settings file " + name + " is not a JSON object.";
    return std::nullopt;
}

}  // namespace

void Settings::LoadDefaults() {
    auto text = Resources::LoadText("settings");
    if (!text) return;
    // With exceptions off, a syntax error gives a discarded value, which is not an object, so
    // broken text leaves the tree untouched.
    auto parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object()) return;
    Merge(Root(), std::move(parsed), "the packed settings", nullptr);
    Sources().push_back("the packed settings");
}

std::optional<std::string> Settings::Overlay(const std::filesystem::path& file, std::vector<std::string>& ignored) {
    Json parsed;
    if (auto error = ReadSettingsFile(file, parsed)) return error;
    Merge(Root(), std::move(parsed), file.string(), &ignored);
    Sources().push_back(file.string());
    return std::nullopt;
}

// For "store.passPhrase" the first dot is at 5: part is "store", start becomes 6, and the next
// round finds no dot and returns the node of "passPhrase". A missing part, or a plain value in the
// middle of the path, gives null. The pointer leads into the tree itself.
const nlohmann::json* Settings::Find(const std::string& key) {
    const nlohmann::json* node = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object() || !node->contains(part)) return nullptr;
        node = &(*node)[part];
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

void Settings::Bound(const std::string& key, double low, double high) { Bounds()[key] = Range{low, high}; }

void Settings::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json* node = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        // A missing part comes up as null, so it and a plain value in the way both become a group:
        // setting "a.b" to 1 over {"a":5} leaves {"a":{"b":1}}.
        if (!(*node)[part].is_object()) (*node)[part] = nlohmann::json::object();
        node = &(*node)[part];
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(const std::string& key, double fallback) {
    auto* v = Find(key);
    if (!v || !v->is_number()) return fallback;
    auto bound = Bounds().find(key);
    const double value = v->get<double>();
    // Checked again on reading, because Set stores without a check and a bound may be declared
    // after the value came in.
    return bound == Bounds().end() || bound->second.Holds(value) ? value : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

const std::vector<std::string>& Settings::FilesRead() { return Sources(); }

// Bounds stay declared, so files laid in after a clear are still held to them.
void Settings::Clear() {
    Root() = nlohmann::json::object();
    Sources().clear();
}

}  // namespace engine
