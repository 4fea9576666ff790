#pragma once
#include <cstddef>
#include <future>
#include <optional>
#include <string>

namespace huefall {

// An HTTP GET with a time limit on the whole exchange and a size limit on the answer, on
// cpp-httplib. A body comes back only for a 2xx answer within both limits.
class HttpClient {
public:
    struct Limits {
        double seconds = 5;
        std::size_t maxBytes = 64 * 1024;
    };
    struct Result {
        std::optional<std::string> body;
        int status = 0;      // the HTTP status, 0 when none arrived
        std::string error;   // one line when there is no body
    };

    // Blocks for at most about limits.seconds.
    static Result Get(const std::string& url, const Limits& limits, const std::string& authorization = "");
    // The same on a thread of its own, so the frame loop keeps running while it waits.
    static std::future<Result> GetAsync(std::string url, Limits limits);
};

}  // namespace huefall
