#pragma once
#include <httplib.h>

namespace huefall::server {

struct ServerCore;

// The routes the game calls: sign-in, configuration, events, leaderboards, house advertisements.
// All but sign-in and the health check need the install's token.
struct PlayerRoutes {
    static void Mount(httplib::Server& server, ServerCore& core);
};

}  // namespace huefall::server
