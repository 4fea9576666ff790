#pragma once
#include <optional>
#include <string>

#include "data/CatalogueCheck.h"
#include "data/ProfileCheck.h"

namespace huefall {

// The one gate a loaded record passes before the game uses it (DataLoadSaveManager runs it on
// every load): Prepare says why the record cannot be used (a clause), or clamps it for play and
// says nothing. Start-up code that moves damaged records aside asks the same question through
// WhyUnusable. Only a catalogue can be unusable; a profile is clamped (ProfileCheck), other
// records pass as read.
class RecordCheck {
public:
    static std::optional<std::string> WhyUnusable(const GameDataModel& catalogue) { return CatalogueCheck::WhyUnusable(catalogue); }
    template <class T>
    static std::optional<std::string> WhyUnusable(const T&) {
        return std::nullopt;
    }

    template <class T>
    static std::optional<std::string> Prepare(T& record) {
        if (auto why = WhyUnusable(record)) return why;
        Clamp(record);
        return std::nullopt;
    }

private:
    static void Clamp(GameDataModel& catalogue) { CatalogueCheck::ClampForPlay(catalogue); }
    static void Clamp(UserDataModel& profile) { ProfileCheck::ClampForPlay(profile); }
    template <class T>
    static void Clamp(T&) {}
};

}  // namespace huefall
