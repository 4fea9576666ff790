#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace huefall {

// The activated remote values, kept in the analytics file (table remote_config(key, value)) so
// that the next start answers with them until its own fetch is activated.
class RemoteConfigStore {
public:
    // A file that cannot be opened leaves the store unusable: Load gives nothing, Save fails.
    explicit RemoteConfigStore(const std::filesystem::path& file);
    ~RemoteConfigStore();
    RemoteConfigStore(const RemoteConfigStore&) = delete;
    RemoteConfigStore& operator=(const RemoteConfigStore&) = delete;

    std::map<std::string, std::string> Load() const;
    // Replaces every value in one transaction; false when nothing was stored.
    bool Save(const std::map<std::string, std::string>& values);

private:
    bool Exec(const char* sql) const;

    sqlite3* db_ = nullptr;
};

}  // namespace huefall
