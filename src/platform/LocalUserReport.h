#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace huefall {

// The user-report kit: entries logged since the last report are gathered into one report when
// it is created. Reports are kept for the run and, with a directory, appended as one JSON line
// each to its "ad-error-reports.jsonl". Silent mode sends reports without asking the player.
class LocalUserReport {
public:
    struct Entry {
        bool error = false;
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    struct Report {
        std::vector<Entry> entries;
        bool silent = false;
    };

    explicit LocalUserReport(std::filesystem::path directory = {});

    void LogInfo(const std::string& text);
    void LogError(const std::string& text);
    void SetSilent(bool silent);
    // Returns false when the report could not be written to its file (it is still kept).
    bool CreateReport();

    std::vector<Report> Reports() const;
    std::filesystem::path file() const;

    static constexpr const char* kFileName = "ad-error-reports.jsonl";
    static constexpr std::size_t kMostEntries = 100;  // oldest entries go first beyond this

private:
    void Add(bool error, const std::string& text);

    const std::filesystem::path directory_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<Report> reports_;
    bool silent_ = false;
};

}  // namespace huefall
