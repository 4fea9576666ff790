#pragma once
#include <functional>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class RateLimiter;

// What every route shares: JSON answers, refusals as {"error": code, "message": sentence},
// and the bounded reading of requests.
struct Http {
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Runs `handler`, turning an ApiError into its status and any other failure into a 500
    // whose details go to the log, not to the caller.
    static httplib::Server::Handler Guarded(Handler handler);
    static void Reply(httplib::Response& response, const nlohmann::json& body, int status = 200);
    static void Refuse(httplib::Response& response, int status, const std::string& code, const std::string& message);
    static std::optional<std::string> BearerToken(const httplib::Request& request);
    static std::optional<std::string> Cookie(const httplib::Request& request, const std::string& name);
    // Refuses with 429 and Retry-After when `key` has used up its share.
    static void Limit(RateLimiter& limiter, const std::string& key, double cost = 1);
    static std::int64_t PathNumber(const httplib::Request& request, int match);
    static std::int64_t QueryNumber(const httplib::Request& request, const char* name, std::int64_t fallback, std::int64_t least,
                                    std::int64_t most);
    static void SetLogErrors(std::function<void(const std::string&)> log);
};

}  // namespace huefall::server
