#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace engine::test {

// A second, plain SQLite connection to a preferences file: to lock it, damage it or shape it the
// way another program would.
class SqliteFile {
public:
    explicit SqliteFile(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~SqliteFile() { sqlite3_close(db_); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Exec(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": "
                                                                                          << (message ? message : "");
        sqlite3_free(message);
    }
    // The first column of the first row, as text.
    std::string Scalar(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(st, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            result = std::string("error: ") + sqlite3_errmsg(db_);
        }
        sqlite3_finalize(st);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Breaks the b-tree page that holds the rows of the prefs table (the connection must be closed).
inline void DamagePrefsPage(const std::filesystem::path& file) {
    int page = 0, pageSize = 0;
    {
        SqliteFile raw(file);
        page = std::stoi(raw.Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'prefs'"));
        pageSize = std::stoi(raw.Scalar("PRAGMA page_size"));
        raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    const char broken[8] = {0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f};  // no page type has this header
    io.write(broken, sizeof broken);
}

inline std::filesystem::path FreshTempDir(const std::string& prefix) {
    std::random_device seed;
    auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace engine::test
