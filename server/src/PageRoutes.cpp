#include "PageRoutes.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace huefall::server {

std::unique_ptr<StaticFolder> PageRoutes::Mount(httplib::Server& server, const std::filesystem::path& folder) {
    auto page = std::make_unique<StaticFolder>(folder);
    if (!page->Resolve("index.html"))
        throw std::runtime_error("The folder " + folder.string() + " holds no index.html: build the page with scripts/web and give its build-web folder.");
    // Relative to the page, so that it holds behind a proxy that serves the server under a path.
    server.Get(std::string(kPrefix) + "server\\.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-cache");
        response.set_content(nlohmann::json{{"server", "../"}}.dump(), "application/json");
    });
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_redirect(kPrefix, 302); });
    page->Mount(server, kPrefix);
    return page;
}

}  // namespace huefall::server
