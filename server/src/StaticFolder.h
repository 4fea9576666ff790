#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace huefall::server {

// Serves the files of one folder read-only: GET and HEAD, nothing outside the folder (no `..`,
// no absolute paths, no symbolic link leading out), no directory listings (a folder answers with
// its index.html or not at all). A file with a `.gz` beside it is sent compressed to a client
// that accepts gzip. Files are streamed, never read whole into memory.
class StaticFolder {
public:
    struct Limits {
        std::uintmax_t maxFileBytes = 256ull * 1024 * 1024;  // larger files are not served
        std::size_t maxPathBytes = 1024;                     // of the path below the mount point
    };

    // Throws std::runtime_error with a sentence when `root` is not a folder.
    explicit StaticFolder(const std::filesystem::path& root);
    StaticFolder(const std::filesystem::path& root, Limits limits);

    // Answers GET and HEAD under `prefix` (starting and ending with '/'); the prefix without its
    // last '/' is redirected to it. The folder must outlive the server.
    void Mount(httplib::Server& server, const std::string& prefix) const;

    // Answers one request for `relative` (the request's path below the mount point, decoded).
    // Sets 404 with no body when there is nothing to serve, so the server's error page applies.
    void Serve(const httplib::Request& request, httplib::Response& response, std::string_view relative) const;

    // The file `relative` names inside the folder, symbolic links resolved; nothing when the
    // path is malformed, leads outside, or names no regular file (a folder: its index.html).
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

    // The Content-Type of a file by its extension; application/octet-stream when unknown.
    static std::string ContentType(const std::filesystem::path& file);
    // Whether an Accept-Encoding header lets gzip through (a q of 0 refuses it).
    static bool AcceptsGzip(std::string_view acceptEncoding);

    const std::filesystem::path& root() const { return root_; }

private:
    bool Inside(const std::filesystem::path& canonical) const;
    std::optional<std::filesystem::path> RegularInside(const std::filesystem::path& candidate) const;

    std::filesystem::path root_;  // canonical
    Limits limits_;
};

}  // namespace huefall::server
