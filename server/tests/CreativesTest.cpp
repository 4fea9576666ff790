/*
 * Follows the operator's own advertisements from upload to the game and back as figures. The
 * operator posts a creative as JSON with a base64 picture; an install fetches the list and the
 * picture with its token and reports shows and clicks, which the operator then reads. A second
 * test posts flawed creatives and expects an error code for each and no stored row.
 */
#include "Base64.h"
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

// A 1 x 1 PNG.
constexpr const char* kPicture = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

class CreativesTest : public ServerFixture {
protected:
    // A body the server accepts; tests change a single field of it.
    nlohmann::json Creative(const std::string& slot = "banner") {
        return {{"slot", slot}, {"picture", kPicture}, {"text", "Try our other game"}, {"target", "https://example.org/promo"}, {"weight", 3}};
    }
};

TEST_F(CreativesTest, AnUploadedCreativeReachesTheGameAndCountsShowsAndClicks) {
    OperatorSignIn();
    const Answer made = Operator("POST", "/v1/operator/creatives", Creative());
    ASSERT_EQ(made.status, 201) << made.body.dump();
    EXPECT_EQ(made.body["pictureType"], "image/png");
    const std::string id = std::to_string(made.body["id"].get<int>());
    // A second slot, so the two lists below differ: one creative with slot=banner, two without a
    // filter.
    Operator("POST", "/v1/operator/creatives", Creative("fullscreen"));

    const std::string token = SignIn("install-ads-1");
    const Answer banners = Get("/v1/ads?slot=banner", token);
    ASSERT_EQ(banners.body["creatives"].size(), 1u);
    EXPECT_EQ(banners.body["creatives"][0]["text"], "Try our other game");
    EXPECT_FALSE(banners.body["creatives"][0].contains("clicks"));  // the operator's figures stay with the operator
    EXPECT_EQ(Get("/v1/ads", token).body["creatives"].size(), 2u);

    // A plain HTTP client, because the picture comes back as raw bytes with its own content type,
    // not as the JSON that Answer holds.
    httplib::Client client("127.0.0.1", port_);
    const auto picture = client.Get(("/v1/ads/" + id + "/picture").c_str(), {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // Decoded before comparing: the picture goes up as base64 text but comes down as the original
    // bytes.
    EXPECT_EQ(picture->body, *DecodeBase64(kPicture));

    for (int i = 0; i < 3; ++i) EXPECT_EQ(Post("/v1/ads/" + id + "/shown", nlohmann::json::object(), token).status, 200);
    EXPECT_EQ(Post("/v1/ads/" + id + "/clicked", nlohmann::json::object(), token).status, 200);
    // Reports for an unknown creative are refused instead of counted.
    EXPECT_EQ(Post("/v1/ads/999/clicked", nlohmann::json::object(), token).status, 404);
    const Answer list = Operator("GET", "/v1/operator/creatives");
    EXPECT_EQ(list.body["creatives"][0]["shows"], 3);
    EXPECT_EQ(list.body["creatives"][0]["clicks"], 1);

    // Switched off, it leaves the game's list; removed, it is gone.
    EXPECT_EQ(Operator("PATCH", "/v1/operator/creatives/" + id, {{"active", false}}).body["active"], false);
    EXPECT_EQ(Get("/v1/ads?slot=banner", token).body["creatives"].size(), 0u);
    EXPECT_EQ(Operator("DELETE", "/v1/operator/creatives/" + id).status, 200);
    // The second removal finds nothing, which shows that the first one really took the creative
    // away.
    EXPECT_EQ(Operator("DELETE", "/v1/operator/creatives/" + id).status, 404);
}

TEST_F(CreativesTest, ACreativeThatIsNotOneIsRefused) {
    OperatorSignIn();
    // Replaces one field of a valid body, so the error code can only come from that field.
    const auto with = [&](const char* field, nlohmann::json value) {
        auto body = Creative();
        body[field] = std::move(value);
        return body;
    };
    struct Case {
        nlohmann::json body;
        const char* code;
    };
    // The GIF is valid base64 and still refused, so the decoded content is checked too. A target
    // must be a web address without spaces. Weight 0 and weight "3" get different codes: the first
    // has the right type but a wrong amount, the second is text.
    const Case cases[] = {
        {with("slot", "sidebar"), "bad_slot"},
        {with("picture", "not base64!"), "bad_picture"},
        {with("picture", "R0lGODlhAQABAAAAACw="), "bad_picture"},  // a GIF
        {with("target", "javascript:alert(1)"), "bad_target"},
        {with("target", "https://example.org/a b"), "bad_target"},
        {with("weight", 0), "out_of_range"},
        {with("weight", "3"), "wrong_type"},
        {with("text", std::string(91, 'x')), "bad_value"},
        {with("text", "line\nbreak"), "bad_value"},
    };
    for (const Case& c : cases) {
        const Answer answer = Operator("POST", "/v1/operator/creatives", c.body);
        EXPECT_EQ(answer.status, 400) << c.code;
        EXPECT_EQ(answer.body["error"], c.code) << answer.body.dump();
    }
    // Every refusal happens before anything is stored.
    EXPECT_EQ(CountRows("creatives"), 0);
}

}  // namespace
}  // namespace huefall::server::test
