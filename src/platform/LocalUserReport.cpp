/*
 * Collects log entries in a bounded buffer and turns them into reports on request. LogInfo and
 * LogError both go through Add; CreateReport empties the buffer into a report, keeps it in memory
 * and then writes it out if a directory is set. One mutex guards the entries, the reports and the
 * silent flag.
 */
#include "platform/LocalUserReport.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace huefall {

LocalUserReport::LocalUserReport(std::filesystem::path directory) : directory_(std::move(directory)) {}

void LocalUserReport::Add(bool error, const std::string& text) {
    std::lock_guard lock(mutex_);
    // Dropping the front before the push holds the buffer at 100: the 101st entry pushes out the
    // first.
    if (entries_.size() >= kMostEntries) entries_.erase(entries_.begin());
    entries_.push_back({error, text});
}

void LocalUserReport::LogInfo(const std::string& text) { Add(false, text); }
void LocalUserReport::LogError(const std::string& text) { Add(true, text); }

void LocalUserReport::SetSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

std::filesystem::path LocalUserReport::file() const {
    return directory_.empty() ? std::filesystem::path() : directory_ / kFileName;
}

bool LocalUserReport::CreateReport() {
    Report report;
    {
        std::lock_guard lock(mutex_);
        // Swapping with the new report's empty list takes the entries and clears the buffer in one
        // step, so no entry lands in two reports.
        report.entries.swap(entries_);
        report.silent = silent_;
        // Stores a copy, so the file can be written from `report` after the lock is released.
        reports_.push_back(report);
    }
    if (directory_.empty()) return true;
    nlohmann::json line = {{"silent", report.silent}, {"entries", nlohmann::json::array()}};
    for (const Entry& e : report.entries) line["entries"].push_back({{"level", e.error ? "error" : "info"}, {"text", e.text}});
    std::ofstream out(file(), std::ios::app);
    // The texts come from the network; dump() escapes them, so one report stays one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

std::vector<LocalUserReport::Report> LocalUserReport::Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

}  // namespace huefall
