#include "platform/HttpClient.h"

#include <chrono>
#include <cstdio>

#include <httplib.h>

#include "platform/HttpAddress.h"

namespace huefall {

HttpClient::Result HttpClient::Get(const std::string& url, const Limits& limits, const std::string& authorization) {
    Result result;
    auto address = HttpAddress::Split(url);
    if (!address) {
        result.error = "\"" + url + "\" is not an http or https address";
        return result;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds));
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(limits.seconds));

    httplib::Client client(address->origin);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(false);
    std::string body;
    bool tooLarge = false, tooSlow = false;
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    auto response = client.Get(address->path, headers, [&](const char* data, size_t length) {
        if (Clock::now() > deadline) return !(tooSlow = true);
        if (body.size() + length > limits.maxBytes) return !(tooLarge = true);
        body.append(data, length);
        return true;
    });
    if (tooLarge) {
        result.error = "the answer was larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (tooSlow || (!response && Clock::now() >= deadline)) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", limits.seconds);
        result.error = "no answer within " + std::string(seconds) + " s";
    } else if (!response) {
        result.error = httplib::to_string(response.error());
    } else if (response->status < 200 || response->status > 299) {
        result.status = response->status;
        result.error = "the server answered " + std::to_string(response->status);
    } else {
        result.status = response->status;
        result.body = std::move(body);
    }
    return result;
}

std::future<HttpClient::Result> HttpClient::GetAsync(std::string url, Limits limits) {
    return std::async(std::launch::async, [url = std::move(url), limits] { return Get(url, limits); });
}

}  // namespace huefall
