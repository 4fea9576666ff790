/*
 * Splits the address once in the constructor: the origin goes to the httplib client, the path into
 * each request. An address that cannot be split leaves the client null, which Send answers with a
 * reason and Cancel passes over. Cancelling is for good: nothing clears the flag, so every later
 * Send fails at once.
 */
#include "platform/HttpPost.h"

#include <chrono>

#include <httplib.h>

#include "platform/HttpAddress.h"

namespace huefall {

HttpPost::HttpPost(const std::string& url, double seconds) : url_(url) {
    auto address = HttpAddress::Split(url);
    if (!address) return;
    path_ = address->path;
    client_ = std::make_unique<httplib::Client>(address->origin);
    // The cast keeps fractions: 2.5 seconds become 2,500,000 microseconds. Connecting, reading and
    // writing each get this limit separately.
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    client_->set_connection_timeout(timeout);
    client_->set_read_timeout(timeout);
    client_->set_write_timeout(timeout);
    client_->set_follow_location(false);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);  // header and body go in two writes: no waiting on delayed acks
}

HttpPost::~HttpPost() = default;

HttpPost::Result HttpPost::Send(const std::string& body, const std::string& contentType, const std::string& authorization) {
    Result result;
    if (!client_) {
        result.error = HttpAddress::WhyNot(url_);
        return result;
    }
    {
        // The lock is released before the exchange starts; held through send, it would make Cancel
        // wait for the very exchange it should end.
        std::lock_guard lock(cancelMutex_);
        if (cancelled_) {
            result.error = "cancelled";
            return result;
        }
    }
    httplib::Request request;
    request.method = "POST";
    request.path = path_;
    request.body = body;
    request.set_header("Content-Type", contentType);
    if (!authorization.empty()) request.set_header("Authorization", authorization);
    // Only the status matters; an answer's body is read and dropped, and a long one ends the exchange.
    std::size_t answered = 0;
    request.content_receiver = [&answered](const char*, size_t length, uint64_t, uint64_t) {
        answered += length;
        // Returning false makes httplib abort: a total of 65,536 bytes still passes, 65,537 does
        // not.
        return answered <= kLargestAnswer;
    };
    auto response = client_->send(request);
    if (!response) {
        // An aborted answer also leaves no response, so the byte count tells it from a transport
        // error.
        result.error = answered > kLargestAnswer ? "the answer was larger than " + std::to_string(kLargestAnswer) + " bytes"
                                                 : httplib::to_string(response.error());
    } else {
        result.status = response->status;
        result.accepted = response->status >= 200 && response->status <= 299;
        if (!result.accepted) result.error = "the server answered " + std::to_string(response->status);
    }
    return result;
}

void HttpPost::Cancel() {
    std::lock_guard lock(cancelMutex_);
    cancelled_ = true;
    if (client_) client_->stop();
}

}  // namespace huefall
