#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

// The dashboard's pictures, drawn as SVG from the same JSON the figure routes answer.
class DashboardCharts {
public:
    // From LevelCurve::Of: the solutions' time left, the players' win rate and both sides' stars.
    static std::string Curve(const nlohmann::json& curve);
    // From LevelCurve::Of: how many players started each level, through the game.
    static std::string Funnel(const nlohmann::json& curve);
    // From Audience::Figures: new and active installs per day.
    static std::string Days(const nlohmann::json& audience);
};

}  // namespace huefall::server
