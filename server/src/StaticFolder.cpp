/*
 * Turns a request path into a file below one root and sends it, with ETag checks and ready-made
 * gzip copies. Mount registers the routes, whose handler passes the rest of the path to Serve.
 * Serve asks Resolve for the file, may switch to its .gz neighbour, answers 404 or 304 where that
 * is enough, and otherwise lets Stream send it. Paths are checked as text first and again once
 * symbolic links are resolved. Serving changes no member, so requests share the object without a
 * lock.
 */
#include "StaticFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include <httplib.h>

namespace huefall::server {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 have where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Every segment a plain name: no empty one in the middle, no "." or "..", no backslash or NUL.
bool PlainRelative(std::string_view relative) {
    if (relative.starts_with('/')) return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start < relative.size()) {
        // The last segment has no slash after it, so min turns npos into the end of the text. For
        // "a/b" the segments are "a" and "b", then start is 4, past the size of 3, and the loop
        // ends.
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view segment = relative.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// Routes are regular expressions to httplib, while a mount prefix is meant literally: "/a.b/"
// becomes "/a\.b/", whose dot matches only a dot.
std::string RegexEscaped(const std::string& text) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// Made from size and modification time, so no content has to be read. Both are in hex and the
// quotes are part of the tag: a file of 255 bytes gets one starting with "ff-. With 64-bit values
// it takes at most 35 characters.
std::string Tag(std::uintmax_t size, fs::file_time_type modified) {
    char text[64];
    std::snprintf(text, sizeof text, "\"%jx-%llx\"", size,
                  static_cast<unsigned long long>(modified.time_since_epoch().count()));
    return text;
}

bool TagListed(std::string_view ifNoneMatch, const std::string& tag) {
    // A lone star matches whatever the file's current tag is.
    if (Trim(ifNoneMatch) == "*") return true;
    std::size_t start = 0;
    while (start <= ifNoneMatch.size()) {
        const std::size_t end = std::min(ifNoneMatch.find(',', start), ifNoneMatch.size());
        std::string_view item = Trim(ifNoneMatch.substr(start, end - start));
        // If-None-Match compares weakly, so a tag marked W/ equals the same tag without the mark.
        if (item.starts_with("W/")) item.remove_prefix(2);
        if (item == tag) return true;
        start = end + 1;
    }
    return false;
}

void Stream(httplib::Response& response, const fs::path& file, std::uintmax_t size, const std::string& type) {
    // The provider runs after Serve has returned, so the lambda shares ownership of the open file.
    // It is a shared_ptr because httplib keeps the provider in a std::function, which must be
    // copyable, and an ifstream is not.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (!*in) {
        response.status = 404;
        return;
    }
    response.set_content_provider(static_cast<std::size_t>(size), type,
                                  [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      char buffer[kChunkBytes];
                                      // Each call sends at most one chunk, and httplib calls again
                                      // with a higher offset until the length is reached. Seeking
                                      // every time makes a call independent of where the last one
                                      // stopped.
                                      in->seekg(static_cast<std::streamoff>(offset));
                                      in->read(buffer, static_cast<std::streamsize>(std::min(length, kChunkBytes)));
                                      const std::streamsize got = in->gcount();
                                      if (got <= 0) return false;  // the file shrank while it was sent
                                      return sink.write(buffer, static_cast<std::size_t>(got));
                                  });
}
}  // namespace

StaticFolder::StaticFolder(const fs::path& root) : StaticFolder(root, Limits{}) {}

StaticFolder::StaticFolder(const fs::path& root, Limits limits) : limits_(limits) {
    std::error_code error;
    // Absolute and free of links, so that Inside can compare paths by name alone.
    root_ = fs::canonical(root, error);
    if (error || !fs::is_directory(root_, error))
        throw std::runtime_error("The folder " + root.string() + " to serve does not exist or is not a folder.");
}

bool StaticFolder::Inside(const fs::path& canonical) const {
    // With the root /srv/web, /srv/web/a.js gives "a.js" and is inside, while /srv/web2/a.js gives
    // "../web2/a.js" and is not, though a plain prefix test would take it. The root itself gives
    // "." and counts as inside.
    const fs::path relative = canonical.lexically_relative(root_);
    return !relative.empty() && *relative.begin() != "..";
}

std::optional<fs::path> StaticFolder::RegularInside(const fs::path& candidate) const {
    std::error_code error;
    // Resolved here again because the callers append a name, index.html or a .gz ending, and that
    // file may itself be a link leading out.
    const fs::path real = fs::canonical(candidate, error);
    if (error || !Inside(real) || !fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

std::optional<fs::path> StaticFolder::Resolve(std::string_view relative) const {
    if (relative.size() > limits_.maxPathBytes) return std::nullopt;
    // The final slash is remembered before it is cut off, since a path with one may only name a
    // folder. An empty path is the root.
    const bool folder = relative.empty() || relative.ends_with('/');
    if (folder && !relative.empty()) relative.remove_suffix(1);
    if (!relative.empty() && !PlainRelative(relative)) return std::nullopt;
    std::error_code error;
    fs::path real = fs::canonical(root_ / fs::path(std::string(relative)), error);
    if (error || !Inside(real)) return std::nullopt;
    // Reached with or without the final slash, so "docs" and "docs/" both give the index.html of
    // docs.
    if (fs::is_directory(real, error)) return RegularInside(real / "index.html");
    if (folder) return std::nullopt;  // "name/" for a file
    return RegularInside(real);
}

std::string StaticFolder::ContentType(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},  {".htm", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"}, {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},    {".json", "application/json"},
        {".wasm", "application/wasm"},          {".data", "application/octet-stream"},
        {".png", "image/png"},                  {".svg", "image/svg+xml"},
        {".jpg", "image/jpeg"},                 {".jpeg", "image/jpeg"},
        {".ico", "image/x-icon"},               {".webp", "image/webp"},
        {".txt", "text/plain; charset=utf-8"},  {".webmanifest", "application/manifest+json"},
        {".woff2", "font/woff2"},               {".gz", "application/gzip"},
    };
    const auto found = types.find(Lower(file.extension().string()));
    return found == types.end() ? "application/octet-stream" : found->second;
}

// A coding that is named beats the star, wherever each stands in the list: "gzip;q=0, *" gives
// false although the star is allowed, and "br, *;q=0.5" gives true. An empty header gives false.
bool StaticFolder::AcceptsGzip(std::string_view acceptEncoding) {
    std::size_t start = 0;
    bool any = false, gzip = false, gzipNamed = false;
    while (start <= acceptEncoding.size()) {
        const std::size_t end = std::min(acceptEncoding.find(',', start), acceptEncoding.size());
        std::string_view item = Trim(acceptEncoding.substr(start, end - start));
        start = end + 1;
        const std::size_t semicolon = item.find(';');
        // Without a semicolon the length is npos, which takes the whole item.
        const std::string coding = Lower(Trim(item.substr(0, semicolon)));
        bool allowed = true;
        if (semicolon != std::string_view::npos) {
            const std::string parameter = Lower(Trim(item.substr(semicolon + 1)));
            if (parameter.starts_with("q=")) {
                const std::string q = parameter.substr(2);
                allowed = q.find_first_not_of("0.") != std::string::npos;  // "0", "0.0", "0.000" refuse
            }
        }
        if (coding == "gzip" || coding == "x-gzip") {
            gzipNamed = true;
            gzip = allowed;
        } else if (coding == "*") {
            any = allowed;
        }
    }
    return gzipNamed ? gzip : any;
}

void StaticFolder::Serve(const httplib::Request& request, httplib::Response& response, std::string_view relative) const {
    const auto file = Resolve(relative);
    if (!file) {
        response.status = 404;
        return;
    }
    fs::path sent = *file;
    bool compressed = false;
    // A .gz file asked for by name goes out as it is, with no Content-Encoding.
    if (file->extension() != ".gz") {
        fs::path packed = *file;
        // += appends to the name itself, app.js to app.js.gz, where /= would add a path segment.
        packed += ".gz";
        if (const auto gz = RegularInside(packed)) {
            // Set even when the plain file goes out, because a cache must keep the two forms apart
            // as soon as both exist.
            response.set_header("Vary", "Accept-Encoding");
            if (AcceptsGzip(request.get_header_value("Accept-Encoding"))) {
                sent = *gz;
                compressed = true;
            }
        }
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(sent, error);
    const auto modified = fs::last_write_time(sent, error);
    if (error || size > limits_.maxFileBytes) {
        response.status = 404;
        return;
    }
    // Taken from the file being sent, not the one named, so the tag follows the form the client
    // gets.
    const std::string tag = Tag(size, modified);
    response.set_header("ETag", tag);
    response.set_header("Cache-Control", "no-cache");  // kept, but checked against the tag each time
    response.set_header("X-Content-Type-Options", "nosniff");
    if (request.has_header("If-None-Match") && TagListed(request.get_header_value("If-None-Match"), tag)) {
        response.status = 304;
        return;
    }
    if (compressed) response.set_header("Content-Encoding", "gzip");
    // The type comes from the file that was asked for; by its packed name app.js.gz would be
    // labelled application/gzip.
    const std::string type = ContentType(*file);
    // There is nothing to stream: the provider would read 0 bytes and report a failure.
    if (size == 0) {
        response.set_content("", type);
        return;
    }
    Stream(response, sent, size, type);
}

void StaticFolder::Mount(httplib::Server& server, const std::string& prefix) const {
    if (prefix.empty() || prefix.front() != '/' || prefix.back() != '/')
        throw std::invalid_argument("A mount point starts and ends with '/'.");
    // "/" has no shorter form to redirect. For "/play/", the redirect from "/play" makes relative
    // links in the page resolve below the folder.
    if (prefix.size() > 1) {
        server.Get(RegexEscaped(prefix.substr(0, prefix.size() - 1)), [prefix](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(prefix, 301);
        });
    }
    // The group catches what follows the prefix: "/play/js/a.js" passes "js/a.js" on, and "/play/"
    // an empty path.
    server.Get(RegexEscaped(prefix) + "(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, request.matches[1].str());
    });
}

}  // namespace huefall::server
