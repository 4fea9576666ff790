#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace huefall::test {

// The rows of an analytics file as `sqlite3` shows them, read with a connection of its own.
struct AnalyticsRow {
    std::string service;
    std::string name;
    std::string parameters;
    std::string time;
    bool sent = false;
};

std::vector<AnalyticsRow> ReadAnalyticsTable(const std::filesystem::path& file);
std::vector<std::string> NamesOf(const std::vector<AnalyticsRow>& rows, const std::string& service);

// A fresh directory under the system's temp dir, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace huefall::test
