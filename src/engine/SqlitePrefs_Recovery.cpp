/*
 * Opens a preferences database and, when it proves damaged, moves it away and opens the same path
 * again. OpenRecovering drives this: CheckIntegrity judges the opened file, and MoveFileAside
 * renames it before the second open. Damage shows up either as a PrefsError while opening or as a
 * failed check afterwards, and both routes end in one problem text returned with the new store.
 */
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/SqlitePrefs.h"
#include "engine/SqliteStatement.h"
#include "engine/UtcStamp.h"

namespace engine {
namespace {

// Appends to the whole name, extension included: prefs.db with "-wal" gives prefs.db-wal, the name
// SQLite uses for its log.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// SQLite lists every problem of a damaged file in one text, a line each, under a heading: a
// player needs the first, and how many more there are, not thousands of characters.
std::string FirstProblem(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    // On the last line end equals the size, so start passes it and the loop stops. A CRLF only
    // adds an empty line, dropped below.
    while (start <= report.size()) {
        size_t end = report.find_first_of("\r\n", start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        if (!line.empty() && line.rfind("***", 0) != 0) lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.empty()) return "the integrity check failed";
    constexpr size_t kLongest = 120;
    std::string first = lines.front().size() > kLongest ? lines.front().substr(0, kLongest) + "..." : lines.front();
    if (lines.size() > 1) first += " (and " + std::to_string(lines.size() - 1) + " more problems)";
    return first;
}

}  // namespace

std::optional<std::string> SqlitePrefs::CheckIntegrity() const {
    SqliteStatement st(db_, "PRAGMA quick_check");
    if (!st) return std::string(sqlite3_errmsg(db_));
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return std::string(sqlite3_errmsg(db_));
    const std::string found = st.ColumnText(0);
    if (found == "ok") return std::nullopt;
    return FirstProblem(found);
}

std::filesystem::path SqlitePrefs::MoveFileAside(const std::filesystem::path& file) {
    const std::string base = ".damaged." + UtcStamp();
    std::filesystem::path aside = WithSuffix(file, base);
    std::error_code ec;
    // A second move within the same second gets "-2", the next "-3", because rename can replace an
    // existing file.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = WithSuffix(file, base + "-" + std::to_string(n));
    std::filesystem::rename(file, aside, ec);
    if (ec) throw PrefsError("Cannot move the damaged preferences file " + file.string() + " aside: " + ec.message() + ".");
    // The log belongs to the damaged file: it goes with it, so the copy stays whole for a later look.
    const auto log = WithSuffix(file, "-wal");
    if (std::filesystem::exists(log, ec)) std::filesystem::rename(log, WithSuffix(aside, "-wal"), ec);
    // SQLite rebuilds this index from the log, so it is not kept.
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}

SqlitePrefs::Recovered SqlitePrefs::OpenRecovering(const std::filesystem::path& file, Options options) {
    options.readOnly = false;
    std::string problem;
    try {
        auto prefs = std::make_shared<SqlitePrefs>(file, options);
        auto found = prefs->CheckIntegrity();
        if (!found) return Recovered{std::move(prefs), std::nullopt, {}};
        problem = "The preferences file " + file.string() + " is damaged: " + *found + ".";
    } catch (const PrefsError& e) {
        // Errors other than damage go to the caller, with the file left in place.
        if (!e.damaged()) throw;
        problem = e.what();
    }
    // The try block has ended, so the local reference to the first store is gone before its file
    // is renamed.
    auto aside = MoveFileAside(file);
    return Recovered{std::make_shared<SqlitePrefs>(file, options), aside, problem};
}

}  // namespace engine
