#pragma once
#include <filesystem>
#include <memory>

#include <httplib.h>

#include "StaticFolder.h"

namespace huefall::server {

// The game's browser build at /play/, told by /play/server.json to play against this server
// (the page's own origin, so no cross-origin requests). "/" leads to the page.
struct PageRoutes {
    static constexpr const char* kPrefix = "/play/";
    // Throws std::runtime_error with a sentence when `folder` holds no built page. The folder
    // returned must outlive the server.
    static std::unique_ptr<StaticFolder> Mount(httplib::Server& server, const std::filesystem::path& folder);
};

}  // namespace huefall::server
