/*
 * Decides whether a reported event is one the game can send, and gives the reason when it is not.
 * Check sorts an event by its name and parameters: plain names carry nothing, levelEnd has its own
 * fixed set of figures, events without parameters may hold their values in the name, and the rest
 * carry exactly one parameter. The parsers work by consuming a string_view from the front, so each
 * step sees only what the one before left over. Only a level status sent as a parameter yields a
 * verdict with episode, level and status filled in.
 */
#include "EventCatalogue.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "EventNames.h"

namespace huefall::server {
namespace {
using Verdict = EventCatalogue::Verdict;

// These lists are matched exactly, including case and spelling, so a changed entry refuses events
// that still use the old text.
constexpr std::array kLevelStatuses = {"levelStart", "levelFinish", "levelFailed", "levelQuit"};
// The closing underscore belongs to the reason: in the name form the level number follows it
// directly, and in the parameter form the text must end with it.
constexpr std::array kFailReasons = {"Time_out_", "Target_notReached_"};
constexpr std::array kThemes = {"Basic", "Space", "Beach"};
constexpr std::array kLanguages = {"English", "Hindi", "Telugu", "Tamil", "Kannada", "Bengali",
                                   "Malayalam", "Marathi", "Gujrati", "Portuguese", "Spanish"};
constexpr std::array kButtons = {"Shield_Button", "Theme_Button", "Coins_Button", "Settings_Button",
                                 "Shop_Button", "Episode_Button", "Profile_Button", "Language_Button"};
constexpr std::array kOutcomes = {"won", "lostOnTime", "lostOnTarget", "lostOnLines", "quit"};
// The level end's figures and their largest values: an hour left with a time capsule is already
// more than a level gives; beyond these a figure is a fault or a forgery, not a play.
struct Figure {
    const char* name;
    long long most;
};
// LevelEnd derives the expected number of parameters from this list, so a figure added here
// becomes required at once.
constexpr std::array kEndFigures = {Figure{"secondsLeft", 3600}, Figure{"stars", 3}, Figure{"linesUsed", 1000},
                                    Figure{"boostersUsed", 1000}, Figure{"goldEarned", 100000}};
// Kept as text, so "7" matches while "07" does not.
constexpr std::array kReturnDays = {"1", "3", "5", "7", "15", "30"};

// The size is deduced from the list, so one function serves them all; comparing through
// string_view compares characters, not pointers.
template <std::size_t N>
bool OneOf(std::string_view text, const std::array<const char*, N>& list) {
    for (const char* item : list)
        if (text == item) return true;
    return false;
}

// Removes the prefix only when it matches. On failure `text` is untouched, which lets callers try
// one prefix after another on the same view.
bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A number counted from 1, without leading zeros, taken from the front of `text`.
std::optional<int> Number(std::string_view& text) {
    // At most six digits are taken, so the value is 999999 at most and cannot overflow an int.
    // Further digits stay in `text` for the caller to trip over.
    std::size_t digits = 0;
    while (digits < text.size() && digits < 6 && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // The count is tested first because text[0] must not be read from an empty view. Refusing a
    // leading zero also rules out 0 itself.
    if (digits == 0 || text[0] == '0') return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

std::optional<int> WholeNumber(std::string_view text) {
    // Number shortens this function's own copy, so an empty `text` afterwards means the digits
    // were all there was: "12" gives 12, while "12a" and "1234567" give nothing.
    const auto number = Number(text);
    return text.empty() ? number : std::nullopt;
}

// Episode, level and status stay empty here, so an event accepted this way brings nothing to the
// per-level figures.
Verdict Accept() { return {true, "", std::nullopt, std::nullopt, ""}; }
Verdict Refuse(std::string reason) { return {false, std::move(reason), std::nullopt, std::nullopt, ""}; }

// Null and {} count as the same thing: an event without parameters.
bool Empty(const nlohmann::json& parameters) { return parameters.is_null() || (parameters.is_object() && parameters.empty()); }
}  // namespace

EventCatalogue::EventCatalogue(GameBounds bounds) : bounds_(bounds) {
    // The names are moved out of the temporary vector, which the range loop keeps alive until it
    // ends.
    for (auto& name : PlainEventNames()) plain_.insert(std::move(name));
}

bool EventCatalogue::KnownLanguage(std::string_view language) { return OneOf(language, kLanguages); }

// Only the upper bound needs testing, since the parsers give numbers from 1; a number that could
// not be read is refused here as well, so callers pass the optional straight in.
bool EventCatalogue::Episode(std::optional<int> number) const { return number && *number <= bounds_.episodes; }
bool EventCatalogue::Level(std::optional<int> number) const { return number && *number <= bounds_.mostLevelsInEpisode; }

// The order matters. Plain names go first, levelEnd comes before the empty test so that a bare
// levelEnd gets its own reason, and past the size test the parameters are certain to be an object
// with one entry, as WithOneParameter needs.
Verdict EventCatalogue::Check(std::string_view name, const nlohmann::json& parameters) const {
    if (!parameters.is_null() && !parameters.is_object()) return Refuse("its parameters are not an object");
    if (plain_.count(std::string(name))) return Empty(parameters) ? Accept() : Refuse("it carries no parameters");
    if (name == "levelEnd") return LevelEnd(parameters);
    if (Empty(parameters)) return Patterned(name, parameters);
    if (parameters.size() != 1) return Refuse("it carries one parameter at most");
    return WithOneParameter(name, parameters);
}

// The names that carry their values in the name itself.
Verdict EventCatalogue::Patterned(std::string_view name, const nlohmann::json&) const {
    // Each branch strips its prefix and judges the remainder, so "Completed_Episode12" leaves "12"
    // to be read as an episode.
    std::string_view rest = name;
    if (Take(rest, "returning_usersDays_")) return OneOf(rest, kReturnDays) ? Accept() : Refuse("unknown day bucket");
    if (Take(rest, "Completed_Episode")) return Episode(WholeNumber(rest)) ? Accept() : Refuse("no such episode");
    if (Take(rest, "user_selected_language_")) return OneOf(rest, kLanguages) ? Accept() : Refuse("unknown language");
    if (Take(rest, "mainScreen_buttons_")) return OneOf(rest, kButtons) ? Accept() : Refuse("unknown button");
    if (Take(rest, "Episode_")) {  // Episode_<e>_<status>_<l>
        const auto episode = Number(rest);
        if (!Episode(episode) || !Take(rest, "_")) return Refuse("no such episode");
        // "Episode_3_levelStart_7" has become "levelStart_7" by now; the last underscore splits it
        // into "levelStart" and 7.
        const auto cut = rest.rfind('_');
        if (cut == std::string_view::npos) return Refuse("unknown level status");
        const std::string status(rest.substr(0, cut));
        const auto level = WholeNumber(rest.substr(cut + 1));
        if (!OneOf(status, kLevelStatuses)) return Refuse("unknown level status");
        // Counted by level from its parameter form only, so one moment counts once.
        return Level(level) ? Accept() : Refuse("no such level");
    }
    // "failure_reason_2_Time_out_5" gives episode 2, then loses "_", then "Time_out_", and the 5
    // that is left is the level.
    if (Take(rest, "failure_reason_")) {  // failure_reason_<e>_<reason><l>
        if (!Episode(Number(rest)) || !Take(rest, "_")) return Refuse("no such episode");
        for (const char* reason : kFailReasons)
            if (std::string_view tail = rest; Take(tail, reason)) return Level(WholeNumber(tail)) ? Accept() : Refuse("no such level");
        return Refuse("unknown failure reason");
    }
    return Refuse("not an event of the game");
}

// levelEnd {episode, level, outcome, secondsLeft, stars, linesUsed, boostersUsed, goldEarned}: whole
// numbers, each within its range, and nothing else.
Verdict EventCatalogue::LevelEnd(const nlohmann::json& parameters) const {
    // Null gets this far from Check, hence the object test. The size must be exactly eight; as
    // each of the eight keys is then looked up, no stray key can slip in.
    if (!parameters.is_object() || parameters.size() != 3 + kEndFigures.size()) return Refuse("it carries the level end's eight figures");
    const auto whole = [&](const char* key, long long least, long long most) {
        const auto found = parameters.find(key);
        // Numbers with a fraction, such as 3.0, are refused by type. An unsigned value too large
        // for long long turns negative in the conversion and fails the lower bound.
        return found != parameters.end() && found->is_number_integer() && found->get<long long>() >= least && found->get<long long>() <= most;
    };
    // The range keeps the number within an int, and testing it first proves the key exists, which
    // the const operator[] requires.
    const auto counted = [&](const char* key) { return whole(key, 1, 1000000) ? std::optional<int>(parameters[key].get<int>()) : std::nullopt; };
    if (!Episode(counted("episode"))) return Refuse("no such episode");
    if (!Level(counted("level"))) return Refuse("no such level");
    const auto outcome = parameters.find("outcome");
    if (outcome == parameters.end() || !outcome->is_string() || !OneOf(outcome->get_ref<const std::string&>(), kOutcomes))
        return Refuse("unknown outcome");
    for (const auto& figure : kEndFigures)
        if (!whole(figure.name, 0, figure.most)) return Refuse(std::string(figure.name) + " is a whole number from 0 to " + std::to_string(figure.most));
    return Accept();
}

// The names whose one parameter carries the value.
Verdict EventCatalogue::WithOneParameter(std::string_view name, const nlohmann::json& parameters) const {
    // Check has made sure there is exactly one entry, so begin() is valid.
    const auto first = parameters.begin();
    const std::string& key = first.key();
    const nlohmann::json& value = first.value();
    std::string_view rest = name;
    std::string_view parameter = key;
    // Handled ahead of the text test below because this is the one event here whose value is a
    // number. The level is in the key, as in level_7 = 3.
    if (name == "StarRank") {
        if (!Take(parameter, "level_") || !Level(WholeNumber(parameter))) return Refuse("no such level");
        const bool stars = value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 3;
        return stars ? Accept() : Refuse("stars are a whole number from 0 to 3");
    }
    if (!value.is_string()) return Refuse("its parameter is not text");
    const std::string& text = value.get_ref<const std::string&>();
    if (name == "user_selected_language_") return key == "language" && OneOf(text, kLanguages) ? Accept() : Refuse("unknown language");
    if (name == "mainScreen_buttons_") return key == "all_buttons" && OneOf(text, kButtons) ? Accept() : Refuse("unknown button");
    if (name == "Theme") return key == "themeType" && OneOf(text, kThemes) ? Accept() : Refuse("unknown theme");
    if (name == "TimerCapsule")
        return key == "timerCapsuleStatus" && (text == "TimerCapsuleStart" || text == "TimerCapsuleFinish" || text == "TimerCapsuleError")
                   ? Accept() : Refuse("unknown time-capsule status");
    if (name == "ThemeBuy_")
        return OneOf(key, kThemes) && (text == "Unlock_ThemeStart" || text == "Unlock_ThemeFinish" || text == "Unlock_ThemeError")
                   ? Accept() : Refuse("unknown theme purchase");
    // Here the episode is part of the name: "EpisodeBuy_4" leaves "4" in `rest`, while the key is
    // fixed.
    if (Take(rest, "EpisodeBuy_"))
        return Episode(WholeNumber(rest)) && key == "episodeStatus" &&
                       (text == "Unlock_EpisodeStart" || text == "Unlock_EpisodeFinish" || text == "Unlock_EpisodeError")
                   ? Accept() : Refuse("unknown episode purchase");
    // The level events: <prefix><e> with level_<l> = a value of their own.
    const char* wanted = nullptr;
    bool levelStatus = false, failReason = false;
    // The successful Take also strips its prefix, so whichever branch is chosen, `rest` is left
    // holding only the episode number.
    if (Take(rest, "Episode_")) levelStatus = true;
    else if (Take(rest, "failure_reason_")) failReason = true;
    else if (Take(rest, "PlayBackUsers_AfterWon_")) wanted = "PlayedAgainAfterWon";
    else if (Take(rest, "PlayBackUsers_AfterLoss_")) wanted = "PlayedAgainAfterLoss";
    else return Refuse("not an event of the game with parameters");
    const auto episode = WholeNumber(rest);
    if (!Episode(episode)) return Refuse("no such episode");
    if (!Take(parameter, "level_")) return Refuse("its parameter is not a level");
    const auto level = WholeNumber(parameter);
    if (!Level(level)) return Refuse("no such level");
    // "Episode_3" with level_7 = "levelFinish" gives episode 3, level 7 and that status, the
    // values the per-level figures are counted from.
    if (levelStatus) return OneOf(text, kLevelStatuses) ? Verdict{true, "", episode, level, text} : Refuse("unknown level status");
    if (failReason) return OneOf(text, kFailReasons) ? Accept() : Refuse("unknown failure reason");
    // The two flagged cases have returned above, so `wanted` is set by the time it is compared.
    return text == wanted ? Accept() : Refuse("unknown replay mark");
}

}  // namespace huefall::server
