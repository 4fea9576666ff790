#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AnalyticsRecord.h"

struct sqlite3;

namespace huefall {

class AnalyticsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The events of the analytics services in one SQLite file of the data dir, table
// analytics_events(id, service, name, parameters, time, sent). Rows stay until a collector has
// taken them; then they are marked sent, and only the newest kKeptSent sent rows are kept so
// the file does not grow without end. One connection per owner thread; several may share a file.
class AnalyticsEventStore {
public:
    static constexpr const char* kFileName = "analytics.sqlite3";
    static constexpr std::size_t kKeptSent = 10000;

    // Opens or creates the file; throws AnalyticsStoreError with a readable reason when it cannot.
    explicit AnalyticsEventStore(const std::filesystem::path& file);
    ~AnalyticsEventStore();
    AnalyticsEventStore(const AnalyticsEventStore&) = delete;
    AnalyticsEventStore& operator=(const AnalyticsEventStore&) = delete;

    // All of them in one transaction, or none (false).
    bool Append(const std::vector<AnalyticsRecord>& records);
    // The oldest unsent events of one service, at most `limit`.
    std::vector<StoredAnalyticsRecord> Unsent(const std::string& service, std::size_t limit) const;
    std::size_t UnsentCount(const std::string& service) const;
    bool MarkSent(const std::vector<std::int64_t>& ids);

    const std::filesystem::path& File() const { return file_; }

private:
    bool Exec(const char* sql) const;
    void PruneSent();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

// Parameters as the JSON object text the store keeps and the collector receives.
std::string ParametersJson(const std::vector<AnalyticsRecord::Parameter>& parameters);
std::string IsoTime(AnalyticsRecord::Clock::time_point time);

}  // namespace huefall
