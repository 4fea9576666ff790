/*
 * Wraps route handlers so that their failures become JSON answers, and reads tokens, cookies and
 * numbers out of requests. The readers of numbers and the rate limit refuse by throwing ApiError,
 * so they belong inside a handler passed through Guarded, which turns the exception into a status
 * and body. The error log is one function shared by the whole process.
 */
#include "HttpHelpers.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "RateLimiter.h"
#include "SqlValue.h"

namespace huefall::server {
namespace {
std::function<void(const std::string&)>& ErrorLog() {
    // The log starts as a function that does nothing, so a failure before SetLogErrors can still
    // call it.
    static std::function<void(const std::string&)> log = [](const std::string&) {};
    return log;
}

std::optional<std::int64_t> Whole(const std::string& text) {
    std::int64_t value = 0;
    // The whole text must be used up: "12a", "+5" and an empty text give nothing, as does a number
    // too large for 64 bits. "-5" is read, so callers check the range.
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || at != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

// The assignment takes no lock, so it has to happen before requests are served.
void Http::SetLogErrors(std::function<void(const std::string&)> log) { ErrorLog() = std::move(log); }

void Http::Reply(httplib::Response& response, const nlohmann::json& body, int status) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void Http::Refuse(httplib::Response& response, int status, const std::string& code, const std::string& message) {
    Reply(response, {{"error", code}, {"message", message}}, status);
}

httplib::Server::Handler Http::Guarded(Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // The first matching catch wins, so std::exception has to stay last. Storage failures
        // answer 503, unlike the 500 for the rest.
        try {
            handler(request, response);
        } catch (const ApiError& e) {
            Refuse(response, e.status(), e.code(), e.what());
            if (e.retryAfter() > 0) response.set_header("Retry-After", std::to_string(e.retryAfter()));
        } catch (const SqlError& e) {
            ErrorLog()(request.method + " " + request.path + ": " + e.what());
            Refuse(response, 503, "storage", "The server's storage did not answer; try again shortly.");
        } catch (const std::exception& e) {
            ErrorLog()(request.method + " " + request.path + ": " + e.what());
            Refuse(response, 500, "internal", "The server failed on this request; try again later.");
        }
    };
}

std::optional<std::string> Http::BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    // The limit covers the whole header, prefix included, which leaves a token at most 193
    // characters.
    if (!header.starts_with("Bearer ") || header.size() > 200) return std::nullopt;
    return header.substr(7);
}

std::optional<std::string> Http::Cookie(const httplib::Request& request, const std::string& name) {
    const std::string header = request.get_header_value("Cookie");
    std::size_t at = 0;
    while (at < header.size()) {
        // The last pair has no semicolon, so the search's npos is cut back to the header's end.
        const std::size_t end = std::min(header.find(';', at), header.size());
        std::string pair = header.substr(at, end - at);
        pair.erase(0, pair.find_first_not_of(' '));
        // Including the "=" keeps "sid" from matching "sid2=x". The first match wins and its value
        // is returned undecoded.
        if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
        at = end + 1;
    }
    return std::nullopt;
}

void Http::Limit(RateLimiter& limiter, const std::string& key, double cost) {
    std::chrono::seconds wait{1};
    if (limiter.Take(key, cost, &wait))
        return;
    // At least one second, because Guarded sends Retry-After only for a positive number.
    const long seconds = std::max<long>(1, wait.count());
    throw ApiError(429, "too_many_requests", "Too many requests; wait " + std::to_string(seconds) + " s and try again.", seconds);
}

std::int64_t Http::PathNumber(const httplib::Request& request, int match) {
    // Group 0 is the route's whole match, so captures start at 1. Text, zero and overflow all
    // answer 404, as for an unknown address.
    const auto number = Whole(request.matches[match]);
    if (!number || *number < 1) throw ApiError(404, "not_found", "There is nothing at this address.");
    return *number;
}

std::int64_t Http::QueryNumber(const httplib::Request& request, const char* name, std::int64_t fallback, std::int64_t least,
                               std::int64_t most) {
    if (!request.has_param(name)) return fallback;
    // A parameter that is present but empty is refused; the fallback is for an absent one and is
    // not checked against the limits.
    const auto number = Whole(request.get_param_value(name));
    if (!number || *number < least || *number > most)
        throw ApiError(400, "out_of_range", std::string("\"") + name + "\" must be a whole number from " + std::to_string(least) + " to " +
                                                std::to_string(most) + ".");
    return *number;
}

}  // namespace huefall::server
