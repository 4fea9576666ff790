// The operator's creatives in the game's advertisement slots: fetched from a real server with
// their pictures, checked, drawn by the game's renderer, their shows and clicks counted.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <openssl/evp.h>

#include "ServerFixture.h"
#include "engine/EngineHarness.h"
#include "engine/Resources.h"
#include "engine/RuntimePictures.h"
#include "engine/input/Screen.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/RectTransform.h"
#include "platform/HouseCreatives.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAdPanel.h"
#include "platform/ServerAccount.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/GameFonts.h"

namespace huefall::server::test {
namespace {

constexpr SDL_Color kRed{230, 30, 40, 255}, kGreen{40, 200, 60, 255}, kBlue{30, 60, 220, 255};

std::string Base64(const std::string& bytes) {
    // EVP_EncodeBlock writes four characters for each started group of three bytes and then a
    // terminating NUL, hence the extra one. Four bytes need 4 * 2 + 1 = 9. The length it returns
    // leaves out the NUL, and the resize below cuts it off.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// A picture of two colours side by side, written by SDL_image as the operator's tools would.
std::string Picture(const std::filesystem::path& file, int w, int h, SDL_Color left, SDL_Color right) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half takes what the left one leaves, so an odd width is covered too: 301 splits
    // into 150 and 151.
    const SDL_Rect halves[] = {{0, 0, w / 2, h}, {w / 2, 0, w - w / 2, h}};
    SDL_FillRect(surface, &halves[0], SDL_MapRGBA(surface->format, left.r, left.g, left.b, 255));
    SDL_FillRect(surface, &halves[1], SDL_MapRGBA(surface->format, right.r, right.g, right.b, 255));
    const bool jpeg = file.extension() == ".jpg";
    // Both save functions return 0 on success. The file's extension chooses the format.
    EXPECT_EQ(jpeg ? IMG_SaveJPG(surface, file.c_str(), 92) : IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Adds up the differences of the three channels, which leaves room for JPEG loss and blended
// edges. The closest two of the test colours, green and blue, differ by 10 + 140 + 160 = 310, so a
// limit of 60 cannot confuse them.
bool Near(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; }

// Plays both sides against one server: the operator uploads creatives and reads their figures,
// while the game's account loads and shows them.
class HouseCreativesTest : public ServerFixture {
protected:
    void SetUp() override {
        // The base must run first, since the address of the account below needs its port.
        ServerFixture::SetUp();
        std::filesystem::create_directories(scratch_ / "game");
        OperatorSignIn();
        account_ = std::make_shared<ServerAccount>("http://127.0.0.1:" + std::to_string(port_), scratch_ / "game", 5);
        ServerAccount::Use(account_);
        house_ = std::make_shared<HouseCreatives>(account_);
        // Clicked addresses are recorded here instead of being opened, and true reports success to
        // the caller.
        house_->opener = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
        HouseCreatives::Use(house_);
    }
    void TearDown() override {
        // Background requests get up to five seconds to finish before the shared objects they
        // belong to are taken away.
        account_->WaitForWork(std::chrono::seconds(5));
        HouseCreatives::Use(nullptr);
        ServerAccount::Use(nullptr);
        // The picture store is shared by the whole process, so pictures left in it would carry
        // over into the next test.
        for (const auto& creative : house_->creatives()) engine::RuntimePictures::Remove(creative.picture);
        ServerFixture::TearDown();
    }
    // Returns the id the server gave, by which later checks find the creative. A refusal is
    // recorded as a failure, and 0 is returned if the answer has no id.
    std::int64_t Upload(const std::string& slot, const std::string& bytes, const std::string& text, int weight = 1) {
        const Answer made = Operator("POST", "/v1/operator/creatives",
                                     {{"slot", slot}, {"picture", Base64(bytes)}, {"text", text},
                                      {"target", "https://example.org/" + slot}, {"weight", weight}});
        EXPECT_EQ(made.status, 201) << made.body.dump();
        return made.body.value("id", std::int64_t{0});
    }
    // Asks the server again on each call, so the counts are current. An unknown id gives null,
    // whose fields equal no number, and the caller's expectation then fails.
    nlohmann::json Figures(std::int64_t id) {
        const Answer list = Operator("GET", "/v1/operator/creatives");
        EXPECT_EQ(list.status, 200) << list.body.dump();
        for (const auto& creative : list.body["creatives"])
            if (creative["id"] == id) return creative;
        return nullptr;
    }

    std::shared_ptr<ServerAccount> account_;
    // Held here as well as in the shared slot, so TearDown can still list the creatives after that
    // slot is cleared.
    std::shared_ptr<HouseCreatives> house_;
    std::vector<std::string> opened_;
};

TEST_F(HouseCreativesTest, OnlyCreativesWhosePicturesDecodeWithinBoundsAreShown) {
    const std::string png = Picture(scratch_ / "banner.png", 300, 60, kRed, kGreen);
    const std::string jpeg = Picture(scratch_ / "full.jpg", 400, 240, kBlue, kGreen);
    const std::int64_t banner = Upload("banner", png, "Our banner");
    const std::int64_t full = Upload("fullscreen", jpeg, "Our full-screen promotion");
    // Each of these passes the server's check of the first bytes and fails the game's.
    std::string huge = png;
    // Bytes 16 to 23 of a PNG are its width and height, four bytes each with the highest first.
    // Only bytes 17 and 21 become 0x7f, so each side reads 0x007f0000, or 8323072 pixels.
    for (int i = 16; i < 24; ++i) huge[static_cast<std::size_t>(i)] = i % 4 == 1 ? '\x7f' : '\0';  // claims 2^30 x 2^30
    // Sixty bytes still hold the 8-byte signature and the 25-byte header chunk, so the size can be
    // read but the picture data is incomplete.
    std::string cut = png.substr(0, 60);
    std::string noise = "\xFF\xD8\xFF\xE0" + std::string(200, 'x');
    struct Bad {
        const char* what;
        std::string bytes;
    };
    const Bad bad[] = {{"a header claiming a huge picture", huge}, {"a PNG cut short", cut}, {"a JPEG of noise", noise}};
    // At weight 1000 against the good banner's 1, a bad picture that slipped through would almost
    // surely turn up in the twenty picks below.
    for (const Bad& b : bad) Upload("banner", b.bytes, b.what, 1000);

    house_->Load();
    const auto kept = house_->creatives();
    ASSERT_EQ(kept.size(), 2u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(house_->Pick("banner")->id, banner) << "only the good banner is drawn, whatever the weights";
    const auto shown = house_->Pick("fullscreen");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, full);
    EXPECT_EQ(shown->text, "Our full-screen promotion");
    EXPECT_EQ(shown->target, "https://example.org/fullscreen");
    // The aspect is width over height, about 1.67 here.
    EXPECT_FLOAT_EQ(shown->aspect, 400.0f / 240);
    const auto pixels = engine::RuntimePictures::Get(shown->picture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 400);
    // Four bytes for each pixel, without padding between rows.
    EXPECT_EQ(pixels->rgba.size(), 400u * 240 * 4);

    // A bound below the picture's file leaves it out as well; with nothing left a slot is empty.
    house_->limits.mostBytes = png.size() - 1;
    house_->limits.largestSide = 300;
    // Loading again applies the new limits and must also drop what the first load kept; shown
    // still names a picture from that first load.
    house_->Load();
    EXPECT_FALSE(house_->Pick("banner"));
    EXPECT_FALSE(house_->Pick("fullscreen")) << "400 pixels wide is over the bound of 300";
    EXPECT_EQ(engine::RuntimePictures::Get(shown->picture), nullptr) << "a creative left out lets its picture go";
}

// The slots drawn by the game's renderer with real fonts; pictures kept in HUEFALL_PICTURES when
// set. Showing one counts a show on the server, a press counts a click and opens the address.
TEST_F(HouseCreativesTest, TheSlotsShowTheCreativesAndCountShowsAndClicks) {
    const std::int64_t banner = Upload("banner", Picture(scratch_ / "banner.png", 300, 60, kRed, kGreen), "Play our puzzle sequel today");
    const std::int64_t full = Upload("fullscreen", Picture(scratch_ / "full.png", 400, 240, kBlue, kGreen),
                                    "Spring event: forty new levels, new colours and a gear that turns the other way round");
    house_->Load();
    ASSERT_EQ(house_->creatives().size(), 2u);

    engine::EngineHarness h;
    // The screen, the canvas and the numbers in count below must agree on 480 by 800, or pixels
    // would be looked up in the wrong place.
    engine::Screen::SetResolution(480, 800);
    OffscreenCanvas canvas(480, 800);
    GameFonts fonts;
    fonts.Load();
    SceneRenderer renderer(canvas.renderer(), fonts, engine::Resources::AssetsDir() / "art");
    const char* keep = std::getenv("HUEFALL_PICTURES");
    const auto folder = keep ? std::filesystem::path(keep) : scratch_;
    // A failed ASSERT leaves only this lambda, so the test goes on to its pixel checks.
    auto draw = [&](const std::string& name) {
        renderer.Render(engine::DisplayList::Collect(h.engine()));
        ASSERT_EQ(canvas.SavePng(folder / (name + ".png")), std::nullopt);
    };
    // World rectangles measure y upwards from the bottom and canvas rows run down from the top, so
    // the vertical edges are flipped: a rectangle from y 700 to 760 covers rows 40 to 99. The
    // bounds are tested before PixelAt, so parts that hang off the screen are skipped.
    auto count = [&](const engine::Rect& r, SDL_Color colour) {
        int n = 0;
        for (int y = static_cast<int>(800 - r.yMax()); y < static_cast<int>(800 - r.yMin()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                n += x >= 0 && y >= 0 && x < 480 && y < 800 && Near(canvas.PixelAt(x, y), colour);
        return n;
    };
    auto rect = [&](const std::string& path) { return engine::RectTransform::Of(h.Require(path)).WorldRect(); };

    LocalAdSettings settings;
    // With no delay, a single Tick(0) after Load is enough for IsLoaded. The 30 seconds keep the
    // advertisements up over the few frames drawn here.
    settings.loadDelaySeconds = 0;
    settings.showSeconds = 30;
    auto network = std::make_shared<LocalAdNetwork>("Unity", settings);
    network->Initialize();
    auto strip = network->CreateAd(LocalAd::Kind::Banner, "banner");
    auto video = network->CreateAd(LocalAd::Kind::Interstitial, "video");
    for (const auto& ad : {strip, video}) {
        ad->Load();
        network->Tick(0);
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show();
    }
    h.Step();
    draw("house-advertisements");
    const engine::Rect picture = rect("LocalAdPanel/Advertisement/Card/Picture");
    // Finding both colours shows that the whole picture is drawn, not just one side of it.
    EXPECT_GT(count(picture, kBlue), 10000) << "the full-screen picture's left half";
    EXPECT_GT(count(picture, kGreen), 10000) << "and its right half";
    EXPECT_GT(count(rect("LocalAdPanel/Title"), SDL_Color{255, 255, 255, 255}), 80) << "the creative's line";
    // With the full-screen advertisement gone, the press further down goes to the banner.
    video->Dispose();
    h.Step();
    draw("house-banner");
    const engine::Rect bannerPicture = rect("LocalAdPanel/Banner/Picture");
    EXPECT_GT(count(bannerPicture, kRed), 800);
    EXPECT_GT(count(bannerPicture, kGreen), 800);
    EXPECT_GT(count(rect("LocalAdPanel/Banner/Label"), SDL_Color{255, 255, 255, 255}), 60) << "the banner's line";

    h.Require("LocalAdPanel").GetComponent<LocalAdPanel>()->Click();
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/banner"});
    // Shows and clicks travel as background work of the account, so the figures are read only
    // after that has finished.
    account_->WaitForWork(std::chrono::seconds(5));
    // The banner stayed up for two frames, yet counts one show: it is counted by showing, not by
    // frame.
    EXPECT_EQ(Figures(banner)["shows"], 1);
    EXPECT_EQ(Figures(banner)["clicks"], 1);
    EXPECT_EQ(Figures(full)["shows"], 1);
    // A press on the banner must not be credited to the other creative.
    EXPECT_EQ(Figures(full)["clicks"], 0);
    // The banner is taken down and one more frame run while the engine still exists.
    strip->Dispose();
    h.Step();
}

}  // namespace
}  // namespace huefall::server::test
