#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/PrefsBackend.h"

struct sqlite3;

namespace engine {

class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Preferences in one SQLite file, table prefs(key TEXT PRIMARY KEY, kind, value).
// WAL with synchronous FULL: each write is one transaction that survives a crash whole or not at all.
class SqlitePrefs final : public PrefsBackend {
public:
    // Opens or creates the file; throws PrefsError with a readable reason when it cannot.
    explicit SqlitePrefs(const std::filesystem::path& file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    bool Set(const std::string& key, const PrefValue& value) override;
    bool Delete(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    bool Flush() override;

    const std::filesystem::path& File() const { return file_; }

private:
    bool Exec(const char* sql) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace engine
