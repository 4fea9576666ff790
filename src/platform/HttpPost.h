#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Client;
}

namespace huefall {

// HTTP POSTs of a body to one address on cpp-httplib, on one kept-alive connection, with a time
// limit on each exchange. Redirects are not followed. Cancel() may be called from another
// thread to end an exchange in flight (at shutdown). Only the status of an answer is read;
// an answer body longer than kLargestAnswer ends the exchange as failed.
class HttpPost {
public:
    static constexpr std::size_t kLargestAnswer = 64 * 1024;

    struct Result {
        bool accepted = false;  // a 2xx answer arrived
        int status = 0;         // the HTTP status, 0 when none arrived
        std::string error;      // one line when not accepted
    };

    HttpPost(const std::string& url, double seconds);
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;

    // False when the address is not an http or https one; Send then always fails.
    bool Valid() const { return client_ != nullptr; }
    // `authorization`, when given, goes in the Authorization header.
    Result Send(const std::string& body, const std::string& contentType, const std::string& authorization = "");
    void Cancel();

private:
    std::string url_;
    std::string path_;
    std::unique_ptr<httplib::Client> client_;
    std::mutex cancelMutex_;
    bool cancelled_ = false;
};

}  // namespace huefall
