#pragma once

namespace httplib {
class Server;
}

namespace huefall::server {

struct ServerCore;
class StaticFolder;

// The operator's dashboard: its pages (served from a folder, all but the sign-in page only
// to a signed-in operator), the figure routes they read and the charts they show.
struct DashboardRoutes {
    static constexpr const char* kPrefix = "/v1/operator/dashboard/";
    // `pages` may be null: then only the figure and chart routes are mounted.
    static void Mount(httplib::Server& server, ServerCore& core, const StaticFolder* pages);
};

}  // namespace huefall::server
