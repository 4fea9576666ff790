#pragma once
#include <stdexcept>

namespace huefall::records {

// A failure the user should read: what() is one line, printed on standard error with exit status 1.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line itself is wrong: printed with a pointer to --help, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace huefall::records
