/*
 * Answers the operator's dashboard over HTTP: figures as JSON, charts as SVG, and pages from a
 * folder. A figure or chart request goes through Signed, which checks the session before the query
 * text is turned into days or a LevelQuery and handed to the figure objects in ServerCore. Charts
 * are drawn from the same calculations the JSON routes answer with. Pages do their own session
 * check, because a signed-out browser should land on the sign-in page instead of getting an error.
 * The handlers keep references to the core and the page folder, so both must outlive the server's
 * use of them.
 */
#include "DashboardRoutes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "DashboardCharts.h"
#include "Figures.h"
#include "HttpHelpers.h"
#include "JsonBody.h"
#include "OperatorSession.h"
#include "Rollups.h"
#include "ServerCore.h"
#include "StaticFolder.h"

namespace huefall::server {
namespace {
using Req = const httplib::Request&;
using Res = httplib::Response&;

// Both counts include the first and the last day, which is why the arithmetic in Days is off by
// one from them.
constexpr std::int64_t kDefaultDays = 30, kMostDays = 400;
// What a signed-out browser may fetch: the sign-in page and what it needs, nothing with figures.
constexpr std::array kOpenPages = {"login.html", "login.js", "dashboard.css"};

// Require throws when there is no valid session, so `work` never runs for a signed-out request;
// Guarded sits outside it and receives that error.
httplib::Server::Handler Signed(ServerCore& core, std::function<void(Req, Res)> work) {
    return Http::Guarded([&core, work = std::move(work)](Req req, Res res) {
        OperatorSession::Require(core, req);
        work(req, res);
    });
}

// The days asked for: ?from=&to= (YYYY-MM-DD), by default the last 30 up to today.
std::pair<std::int64_t, std::int64_t> Days(Req req) {
    const std::string fromText = req.get_param_value("from"), toText = req.get_param_value("to");
    // Both texts are checked before either is converted, so Figures::Day is given only text that
    // passed ValidDay.
    for (const std::string* day : {&fromText, &toText})
        if (!day->empty() && !Figures::ValidDay(*day)) throw ApiError(400, "bad_day", "Days are written YYYY-MM-DD.");
    const std::int64_t to = toText.empty() ? Rollups::Today() : Figures::Day(toText);
    // The default start counts back from `to`, not from today: with to=2027-01-30 alone, 29 days
    // back gives 2027-01-01, which is 30 days in all.
    const std::int64_t from = fromText.empty() ? to - (kDefaultDays - 1) : Figures::Day(fromText);
    // A difference of 399 is 400 days counting both ends and passes; a difference of 400 is
    // refused.
    if (from > to || to - from >= kMostDays) throw ApiError(400, "bad_day", "Ask for 1 to 400 days, the first not after the last.");
    return {from, to};
}

// The same filters as the per-level figures.
Figures::LevelQuery LevelQueryOf(Req req) {
    // Unlike Days, this fills in no default and sets no limit on the span: a missing day stays an
    // empty string in the query.
    Figures::LevelQuery query;
    query.from = req.get_param_value("from");
    query.to = req.get_param_value("to");
    for (const std::string* day : {&query.from, &query.to})
        if (!day->empty() && !Figures::ValidDay(*day)) throw ApiError(400, "bad_day", "Days are written YYYY-MM-DD.");
    // One without the other is refused, so the block below can read both once it has seen
    // "experiment".
    if (req.has_param("experiment") != req.has_param("arm")) throw ApiError(400, "bad_arm", "Give both \"experiment\" and \"arm\", or neither.");
    if (req.has_param("experiment")) {
        query.experiment = req.get_param_value("experiment");
        query.arm = req.get_param_value("arm");
        if (!JsonBody::ValidText(*query.experiment, 64) || !JsonBody::ValidText(*query.arm, 32))
            throw ApiError(400, "bad_arm", "An experiment name is 1 to 64 characters, an arm's 1 to 32.");
    }
    return query;
}

void Svg(Res res, const std::string& svg) {
    // The figures behind a chart keep changing, so the browser must not keep an old picture.
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(svg, "image/svg+xml");
}

void MountFigures(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/figures/levels", Signed(core, [&core](Req req, Res res) { Http::Reply(res, core.figures.Levels(LevelQueryOf(req))); }));
    server.Get("/v1/operator/figures/curve", Signed(core, [&core](Req req, Res res) {
        // The curve is worked out from the per-level figures, so it obeys the same day and arm
        // filters as they do.
        Http::Reply(res, core.curve.Of(core.figures.Levels(LevelQueryOf(req))));
    }));
    server.Get("/v1/operator/figures/audience", Signed(core, [&core](Req req, Res res) {
        const auto [from, to] = Days(req);
        Http::Reply(res, core.audience.Figures(from, to));
    }));
    server.Get("/v1/operator/figures/ads", Signed(core, [&core](Req req, Res res) {
        const auto [from, to] = Days(req);
        Http::Reply(res, core.adFigures.Figures(from, to));
    }));
    // The pattern lets only digits through, and they are the first capture group, which PathNumber
    // reads by its index.
    server.Get(R"(/v1/operator/figures/experiments/(\d+))", Signed(core, [&core](Req req, Res res) {
        const auto experiment = core.config.experiments().Get(Http::PathNumber(req, 1));
        if (!experiment) throw ApiError(404, "no_experiment", "There is no such experiment.");
        Http::Reply(res, core.armResults.Of(*experiment));
    }));
}

void MountCharts(httplib::Server& server, ServerCore& core) {
    server.Get("/v1/operator/charts/curve.svg", Signed(core, [&core](Req req, Res res) {
        // Levels, then the curve, then the drawing: the chart routes repeat the steps of the
        // figures/curve route and change only the last one.
        Svg(res, DashboardCharts::Curve(core.curve.Of(core.figures.Levels(LevelQueryOf(req)))));
    }));
    server.Get("/v1/operator/charts/funnel.svg", Signed(core, [&core](Req req, Res res) {
        Svg(res, DashboardCharts::Funnel(core.curve.Of(core.figures.Levels(LevelQueryOf(req)))));
    }));
    server.Get("/v1/operator/charts/days.svg", Signed(core, [&core](Req req, Res res) {
        const auto [from, to] = Days(req);
        Svg(res, DashboardCharts::Days(core.audience.Figures(from, to)));
    }));
    server.Get(R"(/v1/operator/creatives/(\d+)/picture)", Signed(core, [&core](Req req, Res res) {
        const auto picture = core.creatives.PictureOf(Http::PathNumber(req, 1), false);
        if (!picture) throw ApiError(404, "no_creative", "There is no such creative.");
        // The type comes from the stored picture, and this header holds the browser to it instead
        // of letting it guess from the bytes.
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(picture->bytes, picture->type);
    }));
}

// Compares the whole name exactly, so the empty page name, which stands for index.html, still
// needs a session.
bool Open(const std::string& page) {
    for (const char* open : kOpenPages)
        if (page == open) return true;
    return false;
}

void MountPages(httplib::Server& server, ServerCore& core, const StaticFolder& pages) {
    const std::string prefix = DashboardRoutes::kPrefix;
    // These short addresses lead to the prefix with its closing slash, so that relative links in
    // the pages resolve below it. They need no session check, as the redirect's target makes its
    // own.
    for (const char* entry : {"/dashboard", "/dashboard/", "/v1/operator/dashboard"})
        server.Get(entry, [prefix](Req, Res res) { res.set_redirect(prefix, 302); });
    // The prefix is used as part of a regular expression, so it must stay free of special
    // characters. It is captured by value because the handler runs long after this function has
    // returned.
    server.Get(prefix + "(.*)", Http::Guarded([&core, &pages, prefix](Req req, Res res) {
        const std::string page = req.matches[1].str();
        // Pages show figures only through the API, and never inside another site's frame.
        res.set_header("Content-Security-Policy", "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'; form-action 'self'");
        // The headers are set before the session check, so the redirect to the sign-in page
        // carries them too.
        res.set_header("X-Frame-Options", "DENY");
        res.set_header("Referrer-Policy", "same-origin");
        // The open pages must skip the check: otherwise login.html would redirect a signed-out
        // browser to itself without end.
        if (!Open(page)) {
            try {
                OperatorSession::Require(core, req);
            } catch (const ApiError&) {
                // Keeps the redirect out of the browser's cache, so the same address is asked for
                // again after signing in.
                res.set_header("Cache-Control", "no-store");
                res.set_redirect(prefix + "login.html", 302);
                return;
            }
        }
        pages.Serve(req, res, page.empty() ? "index.html" : page);
    }));
}
}  // namespace

void DashboardRoutes::Mount(httplib::Server& server, ServerCore& core, const StaticFolder* pages) {
    MountFigures(server, core);
    MountCharts(server, core);
    if (pages) MountPages(server, core, *pages);
}

}  // namespace huefall::server
