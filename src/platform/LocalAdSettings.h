#pragma once
#include <string>

namespace huefall {

// How one local advertisement network behaves, from the settings group "ads.<network>".
struct LocalAdSettings {
    // What a shown advertisement does without a player: the panel decides (None: it runs to its
    // end unless its close button is pressed), or a script says complete, skip or fail.
    enum class ScriptedOutcome { None, Complete, Skip, Fail };

    double fill = 1;               // chance that a load is filled, 0..1
    double loadDelaySeconds = 1;   // from a load request to its answer
    std::string failureText = "No fill";  // the error text of an unfilled load
    double showSeconds = 5;        // how long a shown advertisement runs
    ScriptedOutcome headlessOutcome = ScriptedOutcome::None;

    // Out-of-range numbers are brought into range; an unknown outcome is named on the debug log
    // and leaves the panel to decide.
    static LocalAdSettings FromSettings(const std::string& network);
    static ScriptedOutcome ParseOutcome(const std::string& text, bool& known);
};

}  // namespace huefall
