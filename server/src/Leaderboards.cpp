/*
 * Keeps one best score per install and board, and serves rankings from those rows. Post decides
 * inside a transaction whether a score replaces the stored one, with red balls also checked
 * against the install's row on the levels board. View and Page read through one shared query whose
 * sort order defines the ranks. RankOf counts by the same order in its own SQL, so the two must
 * change together or an install's rank will disagree with the list around it.
 */
#include "Leaderboards.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "Database.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// Board order: higher score first, then who got there first.
constexpr const char* kEntries =
    "SELECT s.install_id, i.nickname, s.score, s.updated FROM scores s JOIN installs i ON i.install_id = s.install_id "
    "WHERE s.board = ?1 ORDER BY s.score DESC, s.updated, s.install_id LIMIT ?2 OFFSET ?3";

// Numbers the rows from `firstRank` in the order given, so the caller must pass the rank of the
// first row fetched. "me" appears only on the caller's own row and is absent from the others.
nlohmann::json Entries(const SqlResult& rows, std::int64_t firstRank, const std::optional<std::string>& me) {
    nlohmann::json list = nlohmann::json::array();
    std::int64_t rank = firstRank;
    for (const auto& row : rows.rows) {
        nlohmann::json entry = {{"rank", rank++}, {"nickname", AsText(row[1])}, {"score", AsInt(row[2])}};
        if (me && AsText(row[0]) == *me) entry["me"] = true;
        list.push_back(std::move(entry));
    }
    return list;
}
}  // namespace


nlohmann::json Leaderboards::Post(const std::string& board, const std::string& installId, std::int64_t score) {
    const bool levels = board == kLevels;
    // Only the levels board has a fixed upper bound. The limit for red balls depends on the
    // install, so it is checked later, within the transaction.
    if (score < 0 || (levels && score > bounds_.levels))
        throw ApiError(400, "impossible_score", levels ? "The game has " + std::to_string(bounds_.levels) + " levels; the score cannot be above that."
                                                      : "A score is a whole number from 0 up.");
    std::int64_t best = 0;
    bool raised = false;
    db_.Transact([&](SqlConnection& c) {
        const auto known = c.Run("SELECT score FROM scores WHERE board = ?1 AND install_id = ?2", {board, installId});
        const std::int64_t before = known.rows.empty() ? 0 : AsInt(known.rows[0][0]);
        // A first post counts as raised even at score 0, where `score > before` would be false, so
        // the install still gets its row.
        raised = known.rows.empty() || score > before;
        best = raised ? score : before;
        // An equal or lower score ends here without a write. The old `updated` time therefore
        // stands, and repeating a score does not cost the install its place among ties.
        if (!raised) return;
        // A throw from here leaves before the INSERT, so the earlier best stays. Posts that don't
        // raise the score never reach this check.
        if (!levels) CheckRedBalls(c, installId, score);
        c.Run("INSERT INTO scores (board, install_id, score, updated) VALUES (?1, ?2, ?3, ?4) "
              "ON CONFLICT (board, install_id) DO UPDATE SET score = excluded.score, updated = excluded.updated",
              {board, installId, score, UnixNow()});
    });
    return {{"board", board}, {"score", best}, {"raised", raised}};
}

// Red balls are only collected by winning levels, so they are held to what the levels this
// install has on the levels board can take in, however many arrive in one post (a run that
// won several levels away from the network posts them at once).
void Leaderboards::CheckRedBalls(SqlConnection& c, const std::string& installId, std::int64_t score) {
    const auto won = c.Run("SELECT score FROM scores WHERE board = ?1 AND install_id = ?2", {std::string(kLevels), installId});
    // An install with no row on the levels board is held to the allowance for 0 levels, which is
    // why levels have to be posted before red balls.
    const std::int64_t levelsWon = won.rows.empty() ? 0 : AsInt(won.rows[0][0]);
    const std::int64_t most = bounds_.RedBallsWithin(levelsWon);
    if (score > most)
        throw ApiError(422, "too_many_red_balls", std::to_string(levelsWon) + " won levels hold at most " + std::to_string(most) +
                                                      " red balls; post the levels won first.");
}

// The rank is one more than the number of rows ahead: a higher score, or the same score reached
// earlier, or the same score and time with a smaller install id. With scores 90, 70 at time 5 and
// 70 at time 9, the last has two ahead and ranks 3.
std::int64_t Leaderboards::RankOf(const std::string& board, std::int64_t score, std::int64_t updated, const std::string& installId) {
    const auto ahead = db_.ReadQuery("SELECT COUNT(*) FROM scores WHERE board = ?1 AND (score > ?2 OR (score = ?2 AND "
                                     "(updated < ?3 OR (updated = ?3 AND install_id < ?4))))",
                                     {board, score, updated, installId});
    return AsInt(ahead.rows.at(0).at(0)) + 1;
}

nlohmann::json Leaderboards::View(const std::string& board, const std::optional<std::string>& installId) {
    nlohmann::json view = {{"board", board}, {"top", Entries(db_.ReadQuery(kEntries, {board, std::int64_t{kTop}, std::int64_t{0}}), 1, installId)},
                           {"me", nullptr}};
    view["players"] = AsInt(db_.ReadQuery("SELECT COUNT(*) FROM scores WHERE board = ?1", {board}).rows.at(0).at(0));
    // Without an install id, or with one that has no score here, "me" stays null while the top
    // list and player count are still answered.
    if (!installId) return view;
    const auto mine = db_.ReadQuery("SELECT score, updated FROM scores WHERE board = ?1 AND install_id = ?2", {board, *installId});
    if (mine.rows.empty()) return view;
    const std::int64_t score = AsInt(mine.rows[0][0]);
    const std::int64_t rank = RankOf(board, score, AsInt(mine.rows[0][1]), *installId);
    // The window is cut at the top of the board but still reaches five places below. Rank 20 gives
    // first 15, limit 11 and offset 14, so ranks 15 to 25; rank 3 gives first 1, limit 8 and
    // offset 0, so ranks 1 to 8.
    const std::int64_t first = std::max<std::int64_t>(1, rank - kNeighbours);
    const auto around = db_.ReadQuery(kEntries, {board, rank - first + kNeighbours + 1, first - 1});
    view["me"] = {{"rank", rank}, {"score", score}, {"neighbours", Entries(around, first, installId)}};
    return view;
}

// Unlike View, this lists install ids and update times. An offset past the end gives no entries
// but still the full player count.
nlohmann::json Leaderboards::Page(const std::string& board, std::int64_t offset, std::int64_t limit) {
    const auto rows = db_.ReadQuery(kEntries, {board, limit, offset});
    nlohmann::json list = nlohmann::json::array();
    std::int64_t rank = offset + 1;
    for (const auto& row : rows.rows)
        list.push_back({{"rank", rank++}, {"installId", AsText(row[0])}, {"nickname", AsText(row[1])}, {"score", AsInt(row[2])},
                        {"updated", AsInt(row[3])}});
    const auto players = AsInt(db_.ReadQuery("SELECT COUNT(*) FROM scores WHERE board = ?1", {board}).rows.at(0).at(0));
    return {{"board", board}, {"offset", offset}, {"players", players}, {"entries", list}};
}

// False means there was no such entry. Removal leaves no trace on the board, so the install's next
// post is treated as its first.
bool Leaderboards::Remove(const std::string& board, const std::string& installId) {
    return db_.Query("DELETE FROM scores WHERE board = ?1 AND install_id = ?2", {board, installId}).changes > 0;
}

}  // namespace huefall::server
