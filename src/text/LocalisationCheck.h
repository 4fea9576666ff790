#pragma once
#include <string>

#include "text/LocalisationReport.h"

namespace huefall {

// The translators' check of a localisation table: every key the screens use and every key row
// must have a non-empty text in each of the eleven language columns.
class LocalisationCheck {
public:
    static LocalisationReport Run(const std::string& csvText);
    static std::string Format(const LocalisationReport& report, const std::string& source);
};

}  // namespace huefall
