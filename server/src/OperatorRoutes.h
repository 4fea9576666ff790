#pragma once
#include <httplib.h>

namespace huefall::server {

struct ServerCore;

// The operator's JSON API under /v1/operator: login, configuration, experiments, leaderboards,
// creatives and figures. Every route but login needs the session cookie; every changing one
// also the session's CSRF token in X-CSRF-Token.
struct OperatorRoutes {
    static void Mount(httplib::Server& server, ServerCore& core);
};

}  // namespace huefall::server
