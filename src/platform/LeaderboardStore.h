#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace huefall {

struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
    std::int64_t postedAt = 0;  // seconds since 1970
};

// Leaderboard scores in one SQLite file, table leaderboard_scores. Opened at first use, so a
// damaged file costs nothing until scores are wanted; it is never rewritten or replaced. Every
// failure is a sentence for the player in `error`.
class LeaderboardStore {
public:
    explicit LeaderboardStore(std::filesystem::path file) : file_(std::move(file)) {}
    ~LeaderboardStore();
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    bool Add(const std::string& leaderboard, const std::string& player, std::int64_t score, std::string& error);
    // Best first; equal scores in the order they were posted.
    std::optional<std::vector<LeaderboardEntry>> Top(const std::string& leaderboard, int count, std::string& error);
    // Leaderboards that hold scores, by name.
    std::optional<std::vector<std::string>> Leaderboards(std::string& error);

    const std::filesystem::path& file() const { return file_; }

private:
    bool Open(std::string& error);
    std::string Unreadable(const std::string& reason) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace huefall
