// The GET the location lookup makes, against a real server on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/HttpClient.h"

namespace huefall::test {
namespace {

class HttpClientTest : public ::testing::Test {
protected:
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
    const HttpClient::Limits limits{2, 1024};
    auto ok = HttpClient::Get(Url("/ok"), limits);
    ASSERT_TRUE(ok.body) << ok.error;
    EXPECT_EQ(*ok.body, "{\"a\":1}");
    auto missing = HttpClient::Get(Url("/missing"), limits);
    EXPECT_FALSE(missing.body);
    EXPECT_EQ(missing.status, 404);
    auto redirected = HttpClient::Get(Url("/elsewhere"), limits);
    EXPECT_FALSE(redirected.body);  // not followed
    auto small = HttpClient::Get(Url("/ok"), {2, 3});
    EXPECT_FALSE(small.body);
    EXPECT_NE(small.error.find("larger than 3 bytes"), std::string::npos);
}

TEST(HttpClientAddress, OnlyWebAddressesAreAsked) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://", "127.0.0.1/json"}) {
        auto result = HttpClient::Get(url, {1, 1024});
        EXPECT_FALSE(result.body) << url;
        EXPECT_NE(result.error.find("not an http or https address"), std::string::npos) << url;
    }
}

}  // namespace
}  // namespace huefall::test
