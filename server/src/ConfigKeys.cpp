/*
 * Holds the table of configuration keys and turns an operator's JSON value into the exact text
 * that is served. Build joins the game's defaults with the kinds listed here, and All keeps the
 * result for the life of the process, so the pointers Find returns stay valid. Check works in two
 * stages: it first reduces the JSON value to text, then lets the key's kind accept and normalise
 * that text or refuse it with a reason.
 */
#include "ConfigKeys.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <regex>

#include <nlohmann/json.hpp>

#include "analytics/RemoteConfigDefaults.h"

namespace huefall::server {
namespace {
using Kind = ConfigKeys::Kind;

// The kind of each registered key; the defaults come from the game itself.
const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"default_Ad_Engine", Kind::AdEngine}, {"CurrentActiveTheme", Kind::Theme},
        {"delayed_ad_minimum_val", Kind::Integer}, {"levelstart_playedcounter", Kind::Integer},
        {"MinAdPlayinglevel", Kind::Integer}, {"banner_Ad_Configurable", Kind::Boolean},
        {"video_Ad_Level_Interleave", Kind::Integer}, {"reward_Ad_Fallback_Enabled", Kind::Boolean},
        {"display_Ad_FallBack_Multiples_Level_Interleave", Kind::Integer}, {"display_Ad_FallBack_Enabled", Kind::Boolean},
        {"display_Ad_Level_Interleave", Kind::Integer}, {"rewardAd_Skipped_RewardtoBeGiven", Kind::Boolean},
        {"alt_Fallback_Ad_Engine", Kind::AdEngine}, {"rewardad_defaultengine", Kind::AdEngine},
        {"videoad_defaultengine", Kind::AdEngine}, {"initiate_feedback_level", Kind::Integer},
        {"display_ad_Configrurable", Kind::Boolean}, {"facebook_error_configurable", Kind::Integer},
        {"unityadengine_enabled", Kind::Boolean}, {"facebookadengine_enabled", Kind::Boolean},
        {"admobadengine_enabled", Kind::Boolean}, {"loadAd_frequencytime", Kind::Integer},
        {"adloaderror_countlimit", Kind::Integer}, {"default_bannerAdEngine", Kind::AdEngine},
        {"ratingPanel_Shown_In_Level", Kind::Integer}, {"level_AB_Testing_On", Kind::Integer},
        {"levelA_Val", Kind::Integer}, {"levelB_Val", Kind::Integer},
        {"gameLayoutLevelConfigChangeVersion", Kind::Decimal}, {"episode_Number", Kind::Integer},
        {"force_rewardad_tovideoad", Kind::Boolean},
    };
    return kinds;
}

// Follows the order of the game's entries, not the map's alphabetical one. A key without a kind is
// still listed, as an Integer, so it is not lost from the table.
std::vector<ConfigKeys::Key> Build() {
    std::vector<ConfigKeys::Key> keys;
    for (const auto& entry : huefall::RemoteConfigDefaults::kEntries) {
        // A key the game registers without a kind here is a build fault, caught by the tests.
        const auto kind = Kinds().find(entry.key);
        keys.push_back({entry.key, kind == Kinds().end() ? Kind::Integer : kind->second, entry.value});
    }
    return keys;
}

// The whole text must be the number: from_chars stops at the first foreign character, so "12a"
// leaves at short of end and is refused. Leading spaces and a plus sign are refused too, as is a
// value too large for long long.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::string Refusal(const ConfigKeys::Key& key, const std::string& wants, const std::string& given) {
    return "\"" + key.name + "\" takes " + wants + ", not \"" + given.substr(0, 40) + "\".";
}
}  // namespace

const std::vector<ConfigKeys::Key>& ConfigKeys::All() {
    // Built on the first call and never changed afterwards; initialisation of a local static is
    // thread-safe.
    static const std::vector<Key> keys = Build();
    return keys;
}

// A linear search that gives null for an unregistered name, which the caller must test before
// using the key.
const ConfigKeys::Key* ConfigKeys::Find(const std::string& name) {
    const auto& keys = All();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

const char* ConfigKeys::KindName(Kind kind) {
    switch (kind) {
        case Kind::Integer: return "integer";
        case Kind::Boolean: return "boolean";
        case Kind::Decimal: return "decimal";
        case Kind::AdEngine: return "adEngine";
        case Kind::Theme: return "theme";
    }
    return "integer";
}

// Exactly one half of the answer is filled: the text on success, the reason on refusal.
ConfigKeys::Checked ConfigKeys::Check(const Key& key, const nlohmann::json& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_boolean()) {
        // The JSON type need not match the key's kind. The text made here is judged again below,
        // so true for an Integer key becomes "True" and is refused there.
        text = value.get<bool>() ? "True" : "False";
    } else if (value.is_number_integer()) {
        // A fraction is taken only for a Decimal key, in the next branch; 2.5 for an Integer key
        // ends in the refusal instead of being rounded.
        text = std::to_string(value.get<long long>());
    } else if (value.is_number_float() && key.kind == Kind::Decimal) {
        text = value.dump();
    } else {
        return {std::nullopt, "\"" + key.name + "\" takes a value as text, a number or true/false."};
    }
    // Checked before the kinds are, so neither the pattern match nor a refusal message has to
    // handle long text.
    if (text.size() > 32) return {std::nullopt, "\"" + key.name + "\" takes at most 32 characters."};
    switch (key.kind) {
        case Kind::Boolean: {
            std::string lower = text;
            // The cast through unsigned char is required, since tolower is undefined for negative
            // char values. "TRUE" and "true" both end up as "True".
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower == "true") return {"True", ""};
            if (lower == "false") return {"False", ""};
            return {std::nullopt, Refusal(key, "True or False", text)};
        }
        case Kind::Decimal: {
            // Digits are needed on both sides of the point and exponents are refused, so a float
            // that dumps as "1e+20" fails. Accepted text is kept as given: "5.60" stays "5.60".
            static const std::regex decimal("-?[0-9]{1,9}(\\.[0-9]{1,9})?");
            if (!std::regex_match(text, decimal)) return {std::nullopt, Refusal(key, "a decimal number such as 5.6", text)};
            return {text, ""};
        }
        case Kind::Integer: {
            const auto number = WholeNumber(text);
            // The value must fit an int, though it is parsed as long long so that an excess can be
            // detected.
            if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
                return {std::nullopt, Refusal(key, "a whole number", text)};
            // Writing the parsed number back gives one spelling for each value: "007" is served as
            // "7".
            return {std::to_string(*number), ""};
        }
        case Kind::AdEngine: case Kind::Theme: {
            const long long last = key.kind == Kind::AdEngine ? 3 : 2;
            const auto number = WholeNumber(text);
            if (!number || *number < 0 || *number > last)
                return {std::nullopt, Refusal(key, key.kind == Kind::AdEngine ? "an advertisement network number from 0 to 3" : "a theme number from 0 to 2", text)};
            return {std::to_string(*number), ""};
        }
    }
    return {std::nullopt, "unknown kind"};
}

}  // namespace huefall::server
