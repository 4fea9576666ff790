/*
 * Takes the lock in the constructor and releases it by closing the descriptor, with state_ and
 * reason_ telling how the attempt ended.
 */
#include "engine/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::error_code ec;
    // The error is not read: a folder that could not be made shows up as a failed open.
    std::filesystem::create_directories(dataDir, ec);
    // Close-on-exec: a browser the game opens must not go on holding the dir.
    fd_ = open(File(dataDir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Saved first, because later calls may change errno.
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    if (state_ == State::Unavailable) reason_ = std::strerror(error);
    close(fd_);
    fd_ = -1;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
