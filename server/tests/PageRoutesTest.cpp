/*
 * Starts the server with a web folder and checks what it serves under /play/, or that it won't
 * start when the folder holds no page. Serve restarts the fixture's server, since a changed folder
 * only counts from the next start.
 */
#include <fstream>

#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

class PageRoutesTest : public ServerFixture {
protected:
    void Serve(const std::filesystem::path& folder) {
        StopServer();
        settings_.webDir = folder;
        StartServer();
    }
};

TEST_F(PageRoutesTest, ThePageIsServedAndToldToPlayAgainstThisServer) {
    const auto page = scratch_ / "build-web";
    std::filesystem::create_directories(page);
    std::ofstream(page / "index.html") << "<title>Huefall</title>";
    std::ofstream(page / "server.json") << R"({"server": ""})";  // the build's own, for other servers
    Serve(page);

    const Answer index = Get("/play/");
    EXPECT_EQ(index.status, 200);
    EXPECT_EQ(index.body, "<title>Huefall</title>");
    const Answer told = Get("/play/server.json");
    EXPECT_EQ(told.status, 200);
    // The server answers with its own text, not the file's; from /play/, ../ leads to the root,
    // where the /v1 routes are.
    EXPECT_EQ(told.body, nlohmann::json({{"server", "../"}}));
    const Answer root = Get("/");
    EXPECT_EQ(root.status, 302);
    EXPECT_EQ(root.header("Location"), "/play/");
    // The game's routes are where they were, and nothing of the data folder is served.
    EXPECT_EQ(Get("/v1/health").status, 200);
    // The page folder lies inside the data folder, so one step up would reach the SQLite file.
    EXPECT_EQ(Get("/play/../huefall-server.sqlite3").status, 404);
}

TEST_F(PageRoutesTest, AFolderWithoutAPageStopsTheStartWithASentence) {
    StopServer();
    // The first folder doesn't exist; the second does but has no page in it.
    for (const auto& folder : {scratch_ / "missing", scratch_}) {
        settings_.webDir = folder;
        try {
            HuefallServer server(settings_, [](const std::string&) {});
            ADD_FAILURE() << folder << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
        }
    }
    settings_.webDir.clear();
    StartServer();
}

}  // namespace
}  // namespace huefall::server::test
