/*
 * Writes to a temporary file and renames it over the target last, with each step reporting its
 * failure as the errno text.
 */
#include "engine/FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Every byte, however the system splits the writes.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A short write only moves done on: of 10 bytes with 4 accepted, the next call starts at
        // offset 4 with 6 left.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> FileReplace::Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    // The process id gives processes that replace the same file at once separate temporaries.
    temporary += ".tmp-" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    // Saved here because close and unlink below may overwrite errno.
    const int error = errno;
    if (close(fd) != 0 || !written) {
        unlink(temporary.c_str());
        return std::string(std::strerror(written ? errno : error));
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        unlink(temporary.c_str());
        return std::string(std::strerror(renameError));
    }
    return std::nullopt;
}

}  // namespace engine
