#include "platform/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/HttpAddress.h"

namespace huefall {
namespace {
using Clock = std::chrono::steady_clock;

// cpp-httplib's timeouts count from the last byte read: a server that sends a byte a second
// never trips them. The watchdog stops the client at the deadline, whatever phase it is in, and
// again every little while, since a stop before the socket is open does nothing.
class Watchdog {
public:
    Watchdog(httplib::Client& client, Clock::time_point deadline)
        : thread_([this, &client, deadline] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  if (Clock::now() >= deadline) client.stop();
                  wake_.wait_until(lock, std::max(deadline, Clock::now() + std::chrono::milliseconds(20)));
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace

HttpClient::Result HttpClient::Get(const std::string& url, const Limits& limits, const std::string& authorization) {
    Result result;
    auto address = HttpAddress::Split(url);
    if (!address) {
        result.error = HttpAddress::WhyNot(url);
        return result;
    }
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
    httplib::Result response = [&] {
        Watchdog watchdog(client, deadline);
        return client.Get(address->path, headers, [&](const char* data, size_t length) {
            if (Clock::now() > deadline) return !(tooSlow = true);
            if (body.size() + length > limits.maxBytes) return !(tooLarge = true);
            body.append(data, length);
            return true;
        });
    }();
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

// A thread of its own that nobody joins: a caller that goes away (the game quitting) must not
// wait for a name lookup that cannot be cut short. Dropping the future never blocks.
std::future<HttpClient::Result> HttpClient::GetAsync(std::string url, Limits limits) {
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> answer = promise->get_future();
    std::thread([promise, url = std::move(url), limits] { promise->set_value(Get(url, limits)); }).detach();
    return answer;
}

}  // namespace huefall
