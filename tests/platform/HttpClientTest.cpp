// The GET the location lookup makes, against a real server on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "support/TrickleServer.h"
#include "platform/HttpAddress.h"
#include "platform/HttpClient.h"

namespace huefall::test {
namespace {

// Starts a fresh server for each test on a port the system picks, so tests running side by side do
// not collide.
class HttpClientTest : public ::testing::Test {
protected:
    // Routes go in before listening starts. The port is bound here, on the test's thread, so port_
    // is known before a test asks for a Url; listen_after_bind blocks, hence the thread, and the
    // loop waits until requests are really served.
    void SetUp() override {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"a\":1}", "application/json"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("gone", "text/plain");
        });
        server_.Get("/elsewhere", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("http://192.0.2.1/"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop makes listen_after_bind return. Joining first would wait forever, and destroying a
    // thread that is still joinable ends the program.
    void TearDown() override {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(HttpClientTest, ABodyComesOnlyWithASuccessfulAnswerWithinTheLimits) {
    // The limits are seconds first, then the largest body in bytes.
    const HttpClient::Limits limits{2, 1024};
    auto ok = HttpClient::Get(Url("/ok"), limits);
    ASSERT_TRUE(ok.body) << ok.error;
    EXPECT_EQ(*ok.body, "{\"a\":1}");
    auto missing = HttpClient::Get(Url("/missing"), limits);
    EXPECT_FALSE(missing.body);
    // The status is kept although the body is withheld, so a caller can tell a refusal from a
    // server it could not reach.
    EXPECT_EQ(missing.status, 404);
    auto redirected = HttpClient::Get(Url("/elsewhere"), limits);
    EXPECT_FALSE(redirected.body);  // not followed
    // The body {"a":1} has 7 bytes, so a limit of 3 turns a good answer into an error without
    // handing over a part of it.
    auto small = HttpClient::Get(Url("/ok"), {2, 3});
    EXPECT_FALSE(small.body);
    EXPECT_NE(small.error.find("larger than 3 bytes"), std::string::npos);
}

TEST(HttpClientAddress, OnlyWebAddressesAreAsked) {
    // Covers foreign schemes, an empty text, a scheme without a host and a host without a scheme;
    // the last would be ambiguous, so http is not assumed.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://", "127.0.0.1/json"}) {
        auto result = HttpClient::Get(url, {1, 1024});
        EXPECT_FALSE(result.body) << url;
        EXPECT_NE(result.error.find("not an http or https address"), std::string::npos) << url;
    }
}

// A header sent a byte a second resets every read timeout; the limit counts from the start.
TEST(HttpClientDeadline, ATricklingServerIsCutOffAtTheLimitFromTheStart) {
    // One answer spends most of its bytes in the header and the other in the body, so the deadline
    // has to hold in both phases.
    for (const char* answer : {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}",
                               "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"status\":\"success\",\"country\":\"India\"}"}) {
        TrickleServer server(answer, std::chrono::milliseconds(300));
        const auto start = std::chrono::steady_clock::now();
        auto result = HttpClient::Get(server.Url(), {1, 1024});
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(result.body);
        EXPECT_NE(result.error.find("no answer within 1 s"), std::string::npos) << result.error;
        // The slack above the 1 s limit allows for a busy machine, yet is far less than the whole
        // answer would take.
        EXPECT_LT(took, std::chrono::milliseconds(2500));
    }
}

// Quitting drops the lookup's future while it waits: that must not wait for the answer.
TEST(HttpClientDeadline, DroppingAPendingLookupDoesNotWaitForIt) {
    TrickleServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    {
        // The block ends with the future still pending. A future from std::async would wait in its
        // destructor, here for up to 3 s, which is what the time check below rules out.
        auto pending = HttpClient::GetAsync(server.Url(), {3, 1024});
        EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    // 3.5 s is past the request's own limit of 3 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // the detached request ends before the server goes
}

TEST(HttpClientAddress, AnAddressSplitsIntoOriginAndPath) {
    struct Case {
        const char* url;
        const char* origin;
        const char* path;
    };
    for (const Case& c : {Case{"http://127.0.0.1:8080/json?fields=country", "http://127.0.0.1:8080", "/json?fields=country"},
                          Case{"HTTPS://Example.org", "HTTPS://Example.org", "/"},
                          Case{"http://host?q=1", "http://host", "/?q=1"}}) {
        auto split = HttpAddress::Split(c.url);
        ASSERT_TRUE(split) << c.url;
        EXPECT_EQ(split->origin, c.origin);
        EXPECT_EQ(split->path, c.path);
    }
    // Refused for a space in the path, a fragment, a missing host (twice) and a leading space,
    // which is not trimmed.
    for (const char* url : {"http://host/a b", "http://host/#top", "http:///path", "https://", " http://host/"}) {
        EXPECT_FALSE(HttpAddress::Split(url)) << url;
    }
}

// 40 000 characters once overflowed the stack of a backtracking match; now they are refused in
// a sentence that does not repeat them.
TEST(HttpClientAddress, AVeryLongAddressIsRefusedWithItsLength) {
    // The shortest case is already 18 characters over, as the 17 of the prefix come on top of
    // kLongest + 1.
    for (std::size_t length : {HttpAddress::kLongest + 1, std::size_t{40000}, std::size_t{3000000}}) {
        const std::string url = "http://127.0.0.1/" + std::string(length, 'a');
        EXPECT_FALSE(HttpAddress::Split(url));
        auto result = HttpClient::Get(url, {1, 1024});
        EXPECT_FALSE(result.body);
        EXPECT_NE(result.error.find("is longer than the 2048"), std::string::npos) << result.error.substr(0, 200);
        // A message that repeated the address would be thousands of characters long.
        EXPECT_LT(result.error.size(), 200u);
    }
    // The prefix has 17 characters, so this address is exactly kLongest long: the limit itself is
    // still allowed.
    EXPECT_TRUE(HttpAddress::Split("http://127.0.0.1/" + std::string(HttpAddress::kLongest - 17, 'a')));
}

}  // namespace
}  // namespace huefall::test
