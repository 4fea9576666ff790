/*
 * Checks the operator's sign-in from the password hash up to the guarded routes. A login yields a
 * session cookie and a CSRF token; a change needs both, and logging out ends the session on the
 * server. The tests go through OperatorSignIn and Operator when they want a valid session, and
 * through bare Post, Get or Send when something has to be missing or wrong.
 */
#include "OperatorAuth.h"
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

TEST(OperatorHashTest, ThePasswordIsKeptOnlyAsASaltedArgon2idHash) {
    const std::string first = OperatorAuth::Hash("correct horse");
    const std::string second = OperatorAuth::Hash("correct horse");
    EXPECT_TRUE(first.starts_with("$argon2id$"));
    EXPECT_NE(first, second);  // salted
    EXPECT_EQ(first.find("correct horse"), std::string::npos);
    EXPECT_TRUE(OperatorAuth::Verify(first, "correct horse"));
    EXPECT_FALSE(OperatorAuth::Verify(first, "correct horse "));
    // Stored text that isn't an Argon2 hash is refused even when it equals the password.
    EXPECT_FALSE(OperatorAuth::Verify("plain text", "plain text"));
}

class OperatorTest : public ServerFixture {};

TEST_F(OperatorTest, OnlyTheRightPasswordOpensASessionAndItsCookieIsGuarded) {
    EXPECT_EQ(Get("/v1/operator/config").status, 401);
    EXPECT_EQ(Post("/v1/operator/login", {{"user", "operator"}, {"password", "guess"}}).status, 401);
    EXPECT_EQ(Post("/v1/operator/login", {{"user", "admin"}, {"password", kOperatorPassword}}).status, 401);
    OperatorSignIn();
    EXPECT_EQ(Operator("GET", "/v1/operator/config").status, 200);
    const Answer login = Post("/v1/operator/login", {{"user", "operator"}, {"password", kOperatorPassword}});
    const std::string cookie = login.header("Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
    // One session from OperatorSignIn and one from the login above; the refused logins left no
    // row.
    EXPECT_EQ(CountRows("operator_sessions"), 2);
    // The database holds only digests of the session secrets.
    const std::string secret = cookie_.substr(cookie_.find('=') + 1);
    EXPECT_TRUE(server_->core().db->ReadQuery("SELECT 1 FROM operator_sessions WHERE id_hash = ?1", {secret}).rows.empty());
}

TEST_F(OperatorTest, AChangeWithoutTheSessionsCsrfTokenIsRefused) {
    OperatorSignIn();
    const auto put = [&](const httplib::Headers& headers) {
        return Send("PUT", "/v1/operator/config/levelA_Val", R"({"value":"5"})", headers);
    };
    EXPECT_EQ(put({{"Cookie", cookie_}}).status, 403);
    EXPECT_EQ(put({{"Cookie", cookie_}, {"X-CSRF-Token", std::string(64, 'a')}}).status, 403);
    // Without the cookie there is no session, so the right token alone gives 401, not 403.
    EXPECT_EQ(put({{"X-CSRF-Token", csrf_}}).status, 401);
    EXPECT_EQ(put({{"Cookie", cookie_}, {"X-CSRF-Token", csrf_}}).status, 200);
    EXPECT_EQ(Operator("GET", "/v1/operator/session").body["csrf"], csrf_);
    EXPECT_EQ(Operator("POST", "/v1/operator/logout").status, 200);
    // Operator still sends the old cookie, so this shows the session itself is gone.
    EXPECT_EQ(Operator("GET", "/v1/operator/config").status, 401);
}

TEST_F(OperatorTest, WithoutAPasswordHashNobodySignsIn) {
    StopServer();
    settings_.operatorPasswordHash.clear();
    StartServer();
    const Answer answer = Post("/v1/operator/login", {{"user", "operator"}, {"password", ""}});
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body["error"], "no_operator");
}

TEST_F(OperatorTest, LoginGuessesAreRateLimited) {
    int limited = 0;
    for (int i = 0; i < 12; ++i) limited += Post("/v1/operator/login", {{"user", "operator"}, {"password", "guess " + std::to_string(i)}}).status == 429;
    // The last 1 allows for one try refilled during the loop: with a burst of 5, at least 12 - 5 -
    // 1 = 6 must be refused.
    EXPECT_GE(limited, 12 - static_cast<int>(settings_.operatorLoginBurst) - 1);
}

}  // namespace
}  // namespace huefall::server::test
