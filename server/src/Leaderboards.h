#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "GameBounds.h"
#include "services/VantorGame.h"

namespace huefall::server {

class Database;
class SqlConnection;

// The game's two boards: levels won (never above the catalogue's level count) and red balls
// collected (never above what the install's won levels can take in). A score never goes down:
// a lower post leaves the best one standing.
class Leaderboards {
public:
    static constexpr const char* kLevels = huefall::VantorGame::leaderboard_totallevel;
    static constexpr const char* kRedBalls = huefall::VantorGame::leaderboard_red_ball;
    static constexpr int kTop = 100;
    static constexpr int kNeighbours = 5;

    Leaderboards(Database& db, GameBounds bounds) : db_(db), bounds_(bounds) {}

    static bool Known(const std::string& board) { return board == kLevels || board == kRedBalls; }
    // Throws ApiError 400 for a score the board cannot hold, 422 for more red balls than the
    // install's won levels hold.
    nlohmann::json Post(const std::string& board, const std::string& installId, std::int64_t score);
    // The top 100 and, for an install on the board, its rank with the neighbours around it.
    nlohmann::json View(const std::string& board, const std::optional<std::string>& installId);
    nlohmann::json Page(const std::string& board, std::int64_t offset, std::int64_t limit);
    bool Remove(const std::string& board, const std::string& installId);

private:
    void CheckRedBalls(SqlConnection& c, const std::string& installId, std::int64_t score);
    std::int64_t RankOf(const std::string& board, std::int64_t score, std::int64_t updated, const std::string& installId);
    Database& db_;
    GameBounds bounds_;
};

}  // namespace huefall::server
