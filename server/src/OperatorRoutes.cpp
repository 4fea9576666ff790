/*
 * Binds the operator's HTTP endpoints to the parts of ServerCore. A handler takes its input from
 * the path, the query or a JSON body, hands it to the configuration, experiments, leaderboards,
 * creatives or figures, and replies with JSON. The routes mounted by the helper functions go
 * through Signed, which checks the session before the handler's work starts, while login, logout
 * and the session query call OperatorSession themselves. Refusals are thrown as ApiError with a
 * status, a short code and a sentence. The handlers hold the core by reference, so it has to live
 * as long as the server may call them.
 */
#include "OperatorRoutes.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "ConfigKeys.h"
#include "HttpHelpers.h"
#include "Installs.h"
#include "JsonBody.h"
#include "OperatorSession.h"
#include "ServerCore.h"

namespace huefall::server {
namespace {
using Req = const httplib::Request&;
using Res = httplib::Response&;

// A route that needs the operator's session.
httplib::Server::Handler Signed(ServerCore& core, std::function<void(Req, Res)> work) {
    // The work is moved into the closure because the handler is kept long after this call returns.
    // Require throws when the request has no valid session, so the work is then not reached.
    return Http::Guarded([&core, work = std::move(work)](Req req, Res res) {
        OperatorSession::Require(core, req);
        work(req, res);
    });
}

// Parses anew on every call, under the configured nesting limit, so a handler should call it once
// and keep the result.
nlohmann::json Body(ServerCore& core, Req req) { return JsonBody::Parse(req.body, core.settings.maxJsonDepth); }

// Reads the first capture group, so it fits only routes whose pattern captures the board name
// first. The error repeats at most 40 characters of the name, so a 300-character path does not
// come back whole.
std::string Board(Req req) {
    const std::string board = req.matches[1];
    if (!Leaderboards::Known(board)) throw ApiError(404, "no_board", "There is no leaderboard \"" + board.substr(0, 40) + "\".");
    return board;
}

// Gives back a copy taken at the time of the call. A handler that changes the experiment has to
// call this again to reply with the new state.
Experiments::Experiment ExperimentOf(ServerCore& core, Req req) {
    const auto experiment = core.config.experiments().Get(Http::PathNumber(req, 1));
    if (!experiment) throw ApiError(404, "no_experiment", "There is no such experiment.");
    return *experiment;
}

void MountConfig(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/config", Signed(core, [&core](Req, Res res) { Http::Reply(res, core.config.OperatorView()); }));
    // Replies with the whole view, read after the change, so the caller sees the key among all the
    // others. The delete route below answers the same way.
    server.Put(R"(/v1/operator/config/([A-Za-z0-9_]+))", Signed(core, [&core](Req req, Res res) {
        core.config.Set(req.matches[1], JsonBody::Member(Body(core, req), "value"));
        Http::Reply(res, core.config.OperatorView());
    }));
    server.Delete(R"(/v1/operator/config/([A-Za-z0-9_]+))", Signed(core, [&core](Req req, Res res) {
        core.config.Reset(req.matches[1]);
        Http::Reply(res, core.config.OperatorView());
    }));
}

void MountExperiments(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/experiments", Signed(core, [&core](Req, Res res) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& e : core.config.experiments().List(false)) list.push_back(Experiments::ToJson(e));
        Http::Reply(res, {{"experiments", list}});
    }));
    server.Post("/v1/operator/experiments", Signed(core, [&core](Req req, Res res) {
        Http::Reply(res, Experiments::ToJson(core.config.experiments().Create(Body(core, req))), 201);
    }));
    server.Get(R"(/v1/operator/experiments/(\d+))", Signed(core, [&core](Req req, Res res) {
        Http::Reply(res, Experiments::ToJson(ExperimentOf(core, req)));
    }));
    server.Post(R"(/v1/operator/experiments/(\d+)/arms/([A-Za-z0-9_-]+)/stop)", Signed(core, [&core](Req req, Res res) {
        // Looked up first so that an unknown id ends in a 404 before anything is stopped, and
        // looked up again for the reply because this copy predates the stop.
        const auto experiment = ExperimentOf(core, req);
        core.config.experiments().StopArm(experiment.id, req.matches[2]);
        Http::Reply(res, Experiments::ToJson(ExperimentOf(core, req)));
    }));
    server.Post(R"(/v1/operator/experiments/(\d+)/stop)", Signed(core, [&core](Req req, Res res) {
        const auto experiment = ExperimentOf(core, req);
        std::optional<std::string> winner;
        // The body is optional here. An empty one is replaced by an empty object, since empty text
        // is not valid JSON; it leaves the winner unset, as does {"winner": null}, while
        // {"winner": "b"} passes "b" on to Stop.
        const auto body = req.body.empty() ? nlohmann::json::object() : Body(core, req);
        if (body.contains("winner") && !body["winner"].is_null()) winner = JsonBody::Text(body, "winner", 32);
        core.config.experiments().Stop(experiment.id, winner);
        Http::Reply(res, Experiments::ToJson(ExperimentOf(core, req)));
    }));
}

void MountBoards(httplib::Server& server, ServerCore& core) {
    server.Get(R"(/v1/operator/leaderboards/([A-Za-z0-9_]+))", Signed(core, [&core](Req req, Res res) {
        const std::string board = Board(req);
        Http::Reply(res, core.boards.Page(board, Http::QueryNumber(req, "offset", 0, 0, 1'000'000'000), Http::QueryNumber(req, "limit", 100, 1, 500)));
    }));
    server.Delete(R"(/v1/operator/leaderboards/([A-Za-z0-9_]+)/entries/([A-Za-z0-9_-]+))", Signed(core, [&core](Req req, Res res) {
        const std::string board = Board(req);
        // Remove tells whether there was an entry to take away; a false result becomes a 404
        // instead of a success reply.
        if (!core.boards.Remove(board, req.matches[2])) throw ApiError(404, "no_entry", "That install has no score on this board.");
        Http::Reply(res, {{"removed", true}});
    }));
}

void MountCreatives(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/creatives", Signed(core, [&core](Req, Res res) { Http::Reply(res, {{"creatives", core.creatives.List(false, std::nullopt)}}); }));
    server.Post("/v1/operator/creatives", Signed(core, [&core](Req req, Res res) { Http::Reply(res, core.creatives.Create(Body(core, req)), 201); }));
    // The pattern admits digits only, so a path with any other id does not reach this handler.
    server.Patch(R"(/v1/operator/creatives/(\d+))", Signed(core, [&core](Req req, Res res) {
        Http::Reply(res, core.creatives.Update(Http::PathNumber(req, 1), Body(core, req)));
    }));
    server.Delete(R"(/v1/operator/creatives/(\d+))", Signed(core, [&core](Req req, Res res) {
        if (!core.creatives.Remove(Http::PathNumber(req, 1))) throw ApiError(404, "no_creative", "There is no such creative.");
        Http::Reply(res, {{"removed", true}});
    }));
}

void MountPlayers(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/figures/players", Signed(core, [&core](Req req, Res res) {
        Http::Reply(res, core.figures.Players(Http::QueryNumber(req, "offset", 0, 0, 1'000'000'000), Http::QueryNumber(req, "limit", 100, 1, 500)));
    }));
    server.Get(R"(/v1/operator/figures/players/([A-Za-z0-9_-]+))", Signed(core, [&core](Req req, Res res) {
        const auto player = core.figures.Player(req.matches[1]);
        // Player reports an unknown id as JSON null, which would otherwise go out as a successful
        // reply.
        if (player.is_null()) throw ApiError(404, "no_player", "No install has that id.");
        Http::Reply(res, player);
    }));
}
}  // namespace

void OperatorRoutes::Mount(httplib::Server& server, ServerCore& core) {
    // Login cannot go through Signed, as there is no session yet. Logout needs no wrapper either,
    // because it calls Require itself.
    server.Post("/v1/operator/login", Http::Guarded([&core](Req req, Res res) { OperatorSession::Login(core, req, res); }));
    server.Post("/v1/operator/logout", Http::Guarded([&core](Req req, Res res) { OperatorSession::Logout(core, req, res); }));
    // Being a GET, this needs the cookie but no CSRF token. A reloaded page, whose scripts cannot
    // read the HttpOnly cookie, gets the token back here and can send changes again.
    server.Get("/v1/operator/session", Http::Guarded([&core](Req req, Res res) {
        const auto session = OperatorSession::Require(core, req);
        Http::Reply(res, {{"user", session.user}, {"csrf", session.csrf}});
    }));
    MountConfig(server, core);
    MountExperiments(server, core);
    MountBoards(server, core);
    MountCreatives(server, core);
    MountPlayers(server, core);
}

}  // namespace huefall::server
