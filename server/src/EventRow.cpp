/*
 * Stores events in batches through prepared texts of multi-row INSERTs, and checks the form of an
 * event's time. InsertAll runs on the connection it is given, so its batches belong to whatever
 * transaction the caller has open.
 */
#include "EventRow.h"

#include <algorithm>

#include "Database.h"

namespace huefall::server {
namespace {
// Must equal the number of columns named in the INSERT and of values added for each row, since the
// placeholder numbers are worked out from it.
constexpr std::size_t kColumns = 12;
constexpr std::size_t kRowsPerStatement = 50;

const std::string& InsertFor(std::size_t rows) {
    // Built once, on first use, and indexed by row count; entry 0 stays empty and is not asked
    // for, because a batch has at least one row.
    static const std::vector<std::string> statements = [] {
        std::vector<std::string> all(kRowsPerStatement + 1);
        for (std::size_t n = 1; n <= kRowsPerStatement; ++n) {
            std::string sql = "INSERT INTO events (day, install_id, service, client_id, name, parameters, client_time, received, arms, "
                              "episode, level, status) VALUES ";
            for (std::size_t r = 0; r < n; ++r) {
                sql += r ? ",(" : "(";
                // Placeholders are numbered through the whole statement: the second row (r = 1)
                // starts at 1 * 12 + 0 + 1 = ?13.
                for (std::size_t c = 0; c < kColumns; ++c) sql += (c ? ",?" : "?") + std::to_string(r * kColumns + c + 1);
                sql += ")";
            }
            all[n] = std::move(sql);
        }
        return all;
    }();
    return statements[rows];
}

SqlValue Maybe(const std::optional<int>& number) {
    return number ? SqlValue(static_cast<std::int64_t>(*number)) : SqlValue(nullptr);
}
}  // namespace

void EventRow::InsertAll(SqlConnection& c, const std::vector<EventRow>& rows, const std::string& day, const std::string& installId,
                         const std::string& service, std::int64_t received, const std::string& arms) {
    for (std::size_t start = 0; start < rows.size(); start += kRowsPerStatement) {
        // 120 rows go out as 50, 50 and 20; with no rows the loop does not run at all.
        const std::size_t count = std::min(kRowsPerStatement, rows.size() - start);
        SqlParams params;
        params.reserve(count * kColumns);
        for (std::size_t i = start; i < start + count; ++i) {
            const EventRow& row = rows[i];
            // The values follow the column order of the INSERT. An empty status is stored as NULL,
            // like a missing episode or level.
            params.insert(params.end(), {day, installId, service, row.clientId, row.name, row.parameters, row.time, received, arms,
                                         Maybe(row.episode), Maybe(row.level),
                                         row.status.empty() ? SqlValue(nullptr) : SqlValue(row.status)});
        }
        c.Run(InsertFor(count), params);
    }
}

bool EventRow::ValidTime(const std::string& time) {
    // YYYY-MM-DDTHH:MM:SS, then optional fraction, then Z.
    static constexpr const char* shape = "dddd-dd-ddTdd:dd:dd";
    // Twenty characters is the form without a fraction, and thirty leaves room for a point and
    // nine digits. The lower limit also keeps the loop below, over 19 characters, inside the text.
    if (time.size() < 20 || time.size() > 30 || time.back() != 'Z') return false;
    for (std::size_t i = 0; shape[i]; ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        if (shape[i] == 'd' ? !digit : time[i] != shape[i]) return false;
    }
    // What lies between the seconds and the Z: for "2027-01-03T14:05:00.123Z", 24 long, that is 4
    // characters, ".123".
    const std::string rest = time.substr(19, time.size() - 20);
    if (rest.empty()) return true;
    return rest[0] == '.' && rest.size() > 1 && std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace huefall::server
