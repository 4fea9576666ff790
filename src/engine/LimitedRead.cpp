/*
 * Reads a file in chunks until it ends, fails or passes the limit, and reports a problem in the
 * returned value.
 */
#include "engine/LimitedRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

LimitedRead Failed(LimitedRead::Problem problem, int error) {
    LimitedRead read;
    read.problem = problem;
    // An errno of 0 would read as success, so a general I/O error stands in.
    read.reason = std::strerror(error ? error : EIO);
    return read;
}

}  // namespace

LimitedRead LimitedRead::From(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    // Checked first because on Linux a folder can open as a stream and fail only when read.
    if (std::filesystem::is_directory(file, ec)) {
        LimitedRead read;
        read.problem = Problem::Folder;
        return read;
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failed(Problem::CannotOpen, errno);
    LimitedRead read;
    char chunk[64 * 1024];
    // The stream turns a failing read into badbit; it never throws here.
    while (read.text.size() <= maxBytes && in) {
        // Asks for at most one byte over the limit: with maxBytes 10 and 8 bytes held, want is 3,
        // and an 11th byte shows the file is too large.
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - read.text.size());
        errno = 0;
        in.read(chunk, static_cast<std::streamsize>(want));
        read.text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // Tests badbit alone, since reaching the end normally sets eofbit and failbit too.
    if (in.bad()) return Failed(Problem::ReadFailed, errno);
    if (read.text.size() > maxBytes) {
        read.text.clear();
        read.problem = Problem::TooLarge;
    }
    return read;
}

}  // namespace engine
