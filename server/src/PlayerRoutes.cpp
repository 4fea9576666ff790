/*
 * Serves the endpoints the game calls. Most requests follow one path: InstallOf turns the bearer
 * token into an install id, Http::Limit charges that install, and only then is a body parsed or
 * the core asked for data. Sign-in has no install to charge yet and is limited by remote address
 * instead. Handlers work with the id that came from the token, so a request cannot act for another
 * install by naming it.
 */
#include "PlayerRoutes.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "HttpHelpers.h"
#include "JsonBody.h"
#include "ServerCore.h"

namespace huefall::server {
namespace {
// The two refusals differ in their code: "no_token" when the header gives no token, "bad_token"
// when the token matches no install.
std::string InstallOf(ServerCore& core, const httplib::Request& request) {
    const auto token = Http::BearerToken(request);
    if (!token) throw ApiError(401, "no_token", "Sign in first and send the token as \"Authorization: Bearer <token>\".");
    const auto install = core.installs.Authenticate(*token);
    if (!install) throw ApiError(401, "bad_token", "The token is not valid; sign in again.");
    return *install;
}

// Expects the board name in the route's first capture group and checks it before the name reaches
// a query.
std::string Board(ServerCore&, const httplib::Request& request) {
    const std::string board = request.matches[1];
    if (!Leaderboards::Known(board)) throw ApiError(404, "no_board", "There is no leaderboard \"" + board.substr(0, 40) + "\".");
    return board;
}

void SignIn(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    Http::Limit(core.signIns, request.remote_addr);
    const auto body = JsonBody::Parse(request.body, core.settings.maxJsonDepth);
    const std::string installId = JsonBody::Text(body, "installId", 64);
    const std::string nickname = JsonBody::Text(body, "nickname", 48);
    // The current token is optional here and passed along as it is, so a first sign-in works
    // without one. The reply is 201 when the install was created and 200 when it already existed.
    const auto signedIn = core.installs.SignIn(installId, nickname, Http::BearerToken(request));
    Http::Reply(response, {{"installId", installId}, {"token", signedIn.token}, {"created", signedIn.created}}, signedIn.created ? 201 : 200);
}

void Events(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    const std::string install = InstallOf(core, request);
    Http::Limit(core.batches, install);
    const auto body = JsonBody::Parse(request.body, core.settings.maxJsonDepth);
    // A batch is charged twice: once as a batch before parsing, and here by its number of events,
    // which is known only after parsing. A batch of 25 events costs 25, and an empty one still
    // costs 1.
    Http::Limit(core.events, install, static_cast<double>(std::max<std::size_t>(1, core.ingest.EventsIn(body))));
    Http::Reply(response, core.ingest.Take(install, body));
}

void PostScore(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    const std::string install = InstallOf(core, request);
    const std::string board = Board(core, request);
    Http::Limit(core.scorePosts, install);
    const auto body = JsonBody::Parse(request.body, core.settings.maxJsonDepth);
    // The upper bound is 2 to the power of 40, or 1,099,511,627,776. The shift is done in 64 bits
    // because it would overflow a 32-bit int.
    Http::Reply(response, core.boards.Post(board, install, JsonBody::Integer(body, "score", 0, std::int64_t{1} << 40)));
}

void Ads(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    const std::string install = InstallOf(core, request);
    Http::Limit(core.reads, install);
    // Stays unset when the request names no slot, so the list is then not narrowed to one. A slot
    // that is given has to be a known one.
    std::optional<std::string> slot;
    if (request.has_param("slot")) {
        slot = request.get_param_value("slot");
        if (!Creatives::ValidSlot(*slot)) throw ApiError(400, "bad_slot", "The slot must be \"banner\" or \"fullscreen\".");
    }
    nlohmann::json list = core.creatives.List(true, slot);
    // Takes the counters and the bookkeeping fields out of the reply. The list is this handler's
    // own value, so the operator's listing still shows them.
    for (auto& creative : list)
        for (const char* hidden : {"shows", "clicks", "active", "created"}) creative.erase(hidden);
    Http::Reply(response, {{"creatives", list}});
}

// Serves both counting routes; click tells a click from a showing. It draws on the same reads
// allowance as the configuration, leaderboard and advertisement requests.
void CountAd(ServerCore& core, const httplib::Request& request, httplib::Response& response, bool click) {
    const std::string install = InstallOf(core, request);
    Http::Limit(core.reads, install);
    if (!core.creatives.Count(Http::PathNumber(request, 1), click)) throw ApiError(404, "no_creative", "There is no such advertisement.");
    Http::Reply(response, {{"counted", true}});
}
}  // namespace

void PlayerRoutes::Mount(httplib::Server& server, ServerCore& core) {
    using Req = const httplib::Request&;
    using Res = httplib::Response&;
    // Uses neither a token nor the core, so an "ok" shows that the process answers HTTP and says
    // nothing about the database.
    server.Get("/v1/health", Http::Guarded([](Req, Res res) { Http::Reply(res, {{"status", "ok"}}); }));
    server.Post("/v1/signin", Http::Guarded([&core](Req req, Res res) { SignIn(core, req, res); }));
    server.Get("/v1/config", Http::Guarded([&core](Req req, Res res) {
        const std::string install = InstallOf(core, req);
        Http::Limit(core.reads, install);
        Http::Reply(res, core.config.DocumentFor(install));
    }));
    server.Post("/v1/events", Http::Guarded([&core](Req req, Res res) { Events(core, req, res); }));
    server.Get(R"(/v1/leaderboards/([A-Za-z0-9_]+))", Http::Guarded([&core](Req req, Res res) {
        const std::string install = InstallOf(core, req);
        Http::Limit(core.reads, install);
        Http::Reply(res, core.boards.View(Board(core, req), install));
    }));
    server.Post(R"(/v1/leaderboards/([A-Za-z0-9_]+)/scores)", Http::Guarded([&core](Req req, Res res) { PostScore(core, req, res); }));
    server.Get("/v1/ads", Http::Guarded([&core](Req req, Res res) { Ads(core, req, res); }));
    server.Get(R"(/v1/ads/(\d+)/picture)", Http::Guarded([&core](Req req, Res res) {
        const std::string install = InstallOf(core, req);
        Http::Limit(core.reads, install);
        const auto picture = core.creatives.PictureOf(Http::PathNumber(req, 1));
        if (!picture) throw ApiError(404, "no_creative", "There is no such advertisement.");
        // The picture was fetched with an install's token, so "private" keeps it out of shared
        // caches. A client may go on showing its own copy for an hour after the picture changes.
        res.set_header("Cache-Control", "private, max-age=3600");
        res.set_content(picture->bytes, picture->type);
    }));
    server.Post(R"(/v1/ads/(\d+)/shown)", Http::Guarded([&core](Req req, Res res) { CountAd(core, req, res, false); }));
    server.Post(R"(/v1/ads/(\d+)/clicked)", Http::Guarded([&core](Req req, Res res) { CountAd(core, req, res, true); }));
}

}  // namespace huefall::server
