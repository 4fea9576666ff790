#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json_fwd.hpp>

#include "GameBounds.h"

namespace huefall::server {

// The events the game reports and the parameters each carries, with episode and level numbers
// (counted from 1) within the catalogue's bounds. Anything else is refused with the reason.
class EventCatalogue {
public:
    struct Verdict {
        bool accepted = false;
        std::string reason;
        // For the per-level figures: the level events' episode, level and status.
        std::optional<int> episode, level;
        std::string status;
    };

    explicit EventCatalogue(GameBounds bounds);
    Verdict Check(std::string_view name, const nlohmann::json& parameters) const;
    static bool KnownLanguage(std::string_view language);

private:
    Verdict Patterned(std::string_view name, const nlohmann::json& parameters) const;
    Verdict LevelEnd(const nlohmann::json& parameters) const;
    Verdict WithOneParameter(std::string_view name, const nlohmann::json& parameters) const;
    bool Episode(std::optional<int> number) const;
    bool Level(std::optional<int> number) const;

    GameBounds bounds_;
    std::unordered_set<std::string> plain_;  // names that carry no parameters
};

}  // namespace huefall::server
