/*
 * Reads the behaviour of one local network from the engine's settings, bringing numbers into range
 * and turning the outcome's text into its enum value.
 */
#include "platform/LocalAdSettings.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Settings.h"

namespace huefall {

// The match is exact, so "Skip" is unknown. `known` tells an unknown text from an empty one, as
// both give None.
LocalAdSettings::ScriptedOutcome LocalAdSettings::ParseOutcome(const std::string& text, bool& known) {
    known = true;
    if (text.empty()) return ScriptedOutcome::None;
    if (text == "complete") return ScriptedOutcome::Complete;
    if (text == "skip") return ScriptedOutcome::Skip;
    if (text == "fail") return ScriptedOutcome::Fail;
    known = false;
    return ScriptedOutcome::None;
}

LocalAdSettings LocalAdSettings::FromSettings(const std::string& network) {
    const std::string group = "ads." + network + ".";
    LocalAdSettings s;
    // The struct's own defaults serve as fallbacks. For a network named "north" the key is
    // "ads.north.fill", and a value of 1.4 becomes 1.
    s.fill = std::clamp(engine::Settings::GetNumber(group + "fill", s.fill), 0.0, 1.0);
    // A negative delay becomes 0; there is no upper limit.
    s.loadDelaySeconds = std::max(0.0, engine::Settings::GetNumber(group + "loadDelaySeconds", s.loadDelaySeconds));
    s.failureText = engine::Settings::GetString(group + "failureText", s.failureText);
    s.showSeconds = std::max(0.0, engine::Settings::GetNumber(group + "showSeconds", s.showSeconds));
    const std::string outcome = engine::Settings::GetString(group + "headlessOutcome", "");
    bool known = true;
    s.headlessOutcome = ParseOutcome(outcome, known);
    if (!known) {
        engine::Debug::LogError("The setting " + group + "headlessOutcome is \"" + outcome +
                                "\"; use complete, skip, fail or leave it empty.");
    }
    return s;
}

}  // namespace huefall
