#pragma once
#include <stdexcept>
#include <string>

namespace huefall::server {

// A refusal that reaches the caller: an HTTP status, a short code a program can test and one
// sentence a person can act on.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status_(status), code_(std::move(code)) {}
    ApiError(int status, std::string code, const std::string& message, long retryAfterSeconds)
        : ApiError(status, std::move(code), message) { retryAfter_ = retryAfterSeconds; }
    int status() const { return status_; }
    long retryAfter() const { return retryAfter_; }  // 0: no advice
    const std::string& code() const { return code_; }

private:
    int status_;
    std::string code_;
    long retryAfter_ = 0;
};

}  // namespace huefall::server
