#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An advisory lock (flock) on a file in a data dir, held for as long as the object lives: two
// programs writing one data dir would each overwrite what the other stored. The system drops the
// lock when the process ends, however it ends, so a killed run never leaves the dir locked.
class DataDirLock {
public:
    enum class State {
        Held,         // this process holds the lock
        HeldElsewhere,// another process holds it
        Unavailable,  // the lock file cannot be opened (a read-only dir): nothing is guarded
    };

    // Tries once, without waiting.
    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    // Why the lock file could not be opened, when Unavailable.
    const std::string& reason() const { return reason_; }

    static std::filesystem::path File(const std::filesystem::path& dataDir) { return dataDir / "lock"; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace engine
