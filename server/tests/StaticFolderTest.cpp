/*
 * Checks StaticFolder by serving a scratch folder through a real httplib server on the loopback
 * address and reading the raw answers. SetUp lays out the files and links, a test calls Start,
 * with its own limits if it needs them, and Request then sends a single request per connection and
 * splits the answer into a Raw. TearDown stops the server before it deletes the files. The last
 * test needs no running server and calls StaticFolder directly.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "StaticFolder.h"

namespace huefall::server::test {
namespace {
namespace fs = std::filesystem;

struct Raw {
    // Stays 0 when the connection fails or the answer has no complete header block, so a test can
    // tell "no answer" from an HTTP refusal.
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // The name must be given in lower case, as Request stores it. An absent header reads as "",
    // the same as an empty one.
    std::string header(const std::string& name) const { return headers.count(name) ? headers.at(name) : ""; }
};

// One request written byte for byte, so that paths reach the server exactly as an attacker sends them.
Raw Request(int port, const std::string& method, const std::string& target, const std::string& extraHeaders = "") {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces zero the whole address, padding included, before the fields are set.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Raw raw;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return raw;
    }
    // The last "\r\n" is the blank line that ends the headers, so whatever is passed in
    // extraHeaders must end in "\r\n" itself. "Connection: close" matters to the read loop below:
    // it ends when the server closes its side, and a connection kept alive would hold it up.
    const std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    (void)!::write(fd, text.data(), text.size());
    std::string answer;
    char buffer[65536];
    // One read may return any part of the answer, so the parts are joined until read gives 0
    // (closed) or -1 (error). Appending by length keeps the zero bytes of a binary body.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos) return raw;
    // In "HTTP/1.1 200 OK" the version and its space take up positions 0 to 8, so the three digits
    // of the status start at 9.
    raw.status = std::stoi(answer.substr(9, 3));
    // The header lines start after the status line. An answer without headers has its first "\r\n"
    // at end itself, which puts line at end + 2, and the loop is skipped.
    std::size_t line = answer.find("\r\n") + 2;
    while (line < end) {
        // This search cannot fail while line < end, because a "\r\n" stands at end. For the last
        // header next equals end, so line becomes end + 2 and the loop stops.
        const std::size_t next = answer.find("\r\n", line);
        const std::string field = answer.substr(line, next - line);
        const std::size_t colon = field.find(':');
        std::string name = field.substr(0, colon);
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Spaces after the colon are dropped. Of two headers with the same name the later one
        // wins.
        raw.headers[name] = field.substr(field.find_first_not_of(' ', colon + 1));
        line = next + 2;
    }
    // The 4 skips the "\r\n\r\n". For a HEAD or 304 answer nothing follows it and the body is
    // empty.
    raw.body = answer.substr(end + 4);
    return raw;
}

// Makes the missing parent folders and replaces a file that is already there. The temporary stream
// closes at the end of its statement, so the bytes are written out before the next request is
// sent.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A folder of a page with a secret beside it, served under /play/ on 127.0.0.1.
class StaticFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps runs at the same time, or leftovers of a broken run, from
        // sharing a folder.
        scratch_ = fs::temp_directory_path() / ("huefall-static-" + std::to_string(std::random_device{}()));
        page_ = scratch_ / "page";
        Write(page_ / "index.html", "<p>page</p>");
        std::string wasm(300 * 1024, '\0');  // larger than a chunk of the stream
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        std::mt19937 random(7);
        for (char& c : wasm) c = static_cast<char>(random());
        wasm_ = wasm;
        Write(page_ / "game.wasm", wasm_);
        Write(page_ / "game.js", "console.log('plain');");
        // Not a real gzip stream: the tests compare the stored bytes with those received, so the
        // server has to pass the twin on unchanged. The space after \x8b also ends the hex escape.
        Write(page_ / "game.js.gz", "\x1f\x8b packed bytes");
        Write(page_ / "sub" / "index.html", "<p>sub</p>");
        // This folder has no index.html, so asking for it shows whether a listing is made.
        Write(page_ / "bare" / "note.txt", "note");
        Write(scratch_ / "secret.txt", "secret");
        // Two links lead out of the page, one to a file and one to the folder above, and must be
        // refused. The third stays inside and must be served.
        fs::create_symlink(scratch_ / "secret.txt", page_ / "out-link.txt");
        fs::create_symlink(scratch_, page_ / "out-folder");
        fs::create_symlink(page_ / "bare" / "note.txt", page_ / "in-link.txt");
    }
    void TearDown() override {
        Stop();
        fs::remove_all(scratch_);
    }
    // Kept apart from SetUp so that a test can choose the limits. The port is bound before the
    // thread starts, so port_ is known here, and the wait ensures that requests, and a Stop soon
    // after, meet a running server.
    void Start(StaticFolder::Limits limits = {}) {
        folder_ = std::make_unique<StaticFolder>(page_, limits);
        folder_->Mount(http_, "/play/");
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Does nothing if the server was never started or is already stopped. The join is needed,
    // since destroying a thread that is still joinable ends the program.
    void Stop() {
        if (!thread_.joinable()) return;
        http_.stop();
        thread_.join();
    }

    fs::path scratch_, page_;
    std::string wasm_;
    httplib::Server http_;
    std::unique_ptr<StaticFolder> folder_;
    std::thread thread_;
    int port_ = 0;
};

// Besides plain files this covers a folder with and without its last slash, a link that stays
// inside, and an escaped letter: %62 is "b", so the last target is bare/note.txt.
TEST_F(StaticFolderTest, ServesFilesWithTheirTypesAndFoldersByTheirIndex) {
    Start();
    struct Case {
        const char* target;
        const char* body;  // nullptr: the wasm bytes
        const char* type;
    };
    const Case cases[] = {
        {"/play/", "<p>page</p>", "text/html; charset=utf-8"},
        {"/play/index.html", "<p>page</p>", "text/html; charset=utf-8"},
        {"/play/sub/", "<p>sub</p>", "text/html; charset=utf-8"},
        {"/play/sub", "<p>sub</p>", "text/html; charset=utf-8"},
        {"/play/game.wasm", nullptr, "application/wasm"},
        {"/play/game.js", "console.log('plain');", "text/javascript; charset=utf-8"},
        {"/play/in-link.txt", "note", "text/plain; charset=utf-8"},
        {"/play/%62are/note.txt", "note", "text/plain; charset=utf-8"},
    };
    for (const Case& c : cases) {
        const Raw raw = Request(port_, "GET", c.target);
        ASSERT_EQ(raw.status, 200) << c.target;
        EXPECT_EQ(raw.body, c.body ? c.body : wasm_) << c.target;
        EXPECT_EQ(raw.header("content-type"), c.type) << c.target;
        EXPECT_EQ(raw.header("x-content-type-options"), "nosniff") << c.target;
    }
    // The mount point without its slash is redirected, while /play/sub above is answered directly.
    const Raw moved = Request(port_, "GET", "/play");
    EXPECT_EQ(moved.status, 301);
    EXPECT_EQ(moved.header("location"), "/play/");
}

// Targets climb out by plain, escaped and backslashed dots, by absolute paths and by links. Others
// name a real file in an odd form, such as /play/./index.html, and must be refused too.
TEST_F(StaticFolderTest, NothingOutsideTheFolderNorAListingIsServed) {
    Start();
    const char* targets[] = {
        "/play/../secret.txt",        "/play/%2e%2e/secret.txt",     "/play/sub/../../secret.txt",
        "/play/sub/..%2f..%2fsecret.txt", "/play/%2fetc%2fpasswd",   "/play//etc/passwd",
        "/play/..%5csecret.txt",      "/play/out-link.txt",          "/play/out-folder/secret.txt",
        "/play/out-folder/",          "/play/bare/",                 "/play/bare",
        "/play/index.html/",          "/play/missing.js",            "/play/./index.html",
        "/play/sub//index.html",      "/play/index.html%00.png",     "/secret.txt",
    };
    for (const char* target : targets) {
        const Raw raw = Request(port_, "GET", target);
        // Any status but 200 counts as a refusal. The body checks also catch an error page or a
        // listing that gives away secret.txt or note.txt.
        EXPECT_NE(raw.status, 200) << target;
        EXPECT_EQ(raw.body.find("secret"), std::string::npos) << target;
        EXPECT_EQ(raw.body.find("note"), std::string::npos) << target;
    }
    EXPECT_NE(Request(port_, "GET", "/play/" + std::string(1100, 'a')).status, 200);
    // The zero length tells the server that no body follows, so it need not wait for one.
    EXPECT_NE(Request(port_, "POST", "/play/index.html", "Content-Length: 0\r\n").status, 200);
}

TEST_F(StaticFolderTest, PackedFilesGoCompressedOnlyToClientsThatTakeGzip) {
    Start();
    struct Case {
        const char* acceptEncoding;  // nullptr: no header
        bool packed;
    };
    // A weight of 0 means "not acceptable", while 0.5 still accepts. In "*, gzip;q=0" the entry
    // that names gzip outweighs the wildcard, so the plain file is sent.
    const Case cases[] = {{nullptr, false}, {"gzip", true}, {"gzip, deflate, br", true}, {"br", false},
                          {"gzip;q=0", false}, {"gzip;q=0.5", true}, {"*", true}, {"*, gzip;q=0", false}};
    for (const Case& c : cases) {
        const std::string header = c.acceptEncoding ? std::string("Accept-Encoding: ") + c.acceptEncoding + "\r\n" : "";
        const Raw raw = Request(port_, "GET", "/play/game.js", header);
        ASSERT_EQ(raw.status, 200);
        const std::string name = c.acceptEncoding ? c.acceptEncoding : "none";
        EXPECT_EQ(raw.body, c.packed ? "\x1f\x8b packed bytes" : "console.log('plain');") << name;
        EXPECT_EQ(raw.header("content-encoding"), c.packed ? "gzip" : "") << name;
        EXPECT_EQ(raw.header("content-type"), "text/javascript; charset=utf-8") << name;
        // Expected on the plain answers as well, or a shared cache could hand one form to a client
        // that needs the other.
        EXPECT_EQ(raw.header("vary"), "Accept-Encoding") << name;
    }
    // A file with no packed twin goes as it is, to anyone.
    const Raw plain = Request(port_, "GET", "/play/game.wasm", "Accept-Encoding: gzip\r\n");
    // An absent header reads as "" here.
    EXPECT_EQ(plain.header("content-encoding"), "");
    EXPECT_EQ(plain.body, wasm_);
}

// The HEAD answer must give the length of the full file, 300 * 1024 = 307200, with no body.
TEST_F(StaticFolderTest, HeadSaysTheSizeAndAnUnchangedFileIsNotSentAgain) {
    Start();
    const Raw head = Request(port_, "HEAD", "/play/game.wasm");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("content-length"), std::to_string(wasm_.size()));
    EXPECT_TRUE(head.body.empty());

    const Raw first = Request(port_, "GET", "/play/game.wasm");
    const std::string tag = first.header("etag");
    ASSERT_FALSE(tag.empty());
    const Raw again = Request(port_, "GET", "/play/game.wasm", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(again.status, 304);
    EXPECT_TRUE(again.body.empty());
    // The packed twin is another representation with a tag of its own.
    const Raw packed = Request(port_, "GET", "/play/game.js", "Accept-Encoding: gzip\r\n");
    const Raw plain = Request(port_, "GET", "/play/game.js");
    EXPECT_NE(packed.header("etag"), plain.header("etag"));
    // A changed file is sent again under its old tag.
    Write(page_ / "game.wasm", "changed");
    // The rewrite shrinks the file from 307200 bytes to 7, and the old tag must no longer match.
    const Raw changed = Request(port_, "GET", "/play/game.wasm", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, "changed");
}

TEST_F(StaticFolderTest, FilesOverTheSizeLimitAreNotServed) {
    StaticFolder::Limits limits;
    // Between the two files: game.wasm has 307200 bytes and game.js 21.
    limits.maxFileBytes = 1024;
    Start(limits);
    EXPECT_EQ(Request(port_, "GET", "/play/game.wasm").status, 404);
    EXPECT_EQ(Request(port_, "GET", "/play/game.js").status, 200);
}

TEST(StaticFolderTypes, ByExtensionAndAFolderThatIsNoFolderIsRefused) {
    // "a.JS" shows that case is ignored. No extension and an unknown one both fall back to
    // application/octet-stream.
    const std::pair<const char*, const char*> types[] = {
        {"a.wasm", "application/wasm"}, {"a.data", "application/octet-stream"}, {"a.JS", "text/javascript; charset=utf-8"},
        {"a.css", "text/css; charset=utf-8"}, {"a.png", "image/png"}, {"a.svg", "image/svg+xml"},
        {"a.html", "text/html; charset=utf-8"}, {"a", "application/octet-stream"}, {"a.exe", "application/octet-stream"},
    };
    for (const auto& [file, type] : types) EXPECT_EQ(StaticFolder::ContentType(file), type) << file;
    EXPECT_THROW(StaticFolder("/nonexistent/folder"), std::runtime_error);
    httplib::Server server;
    // The temp folder exists, so the constructor succeeds and the exception below comes from
    // Mount, which refuses a prefix without the slashes of "/play/".
    const StaticFolder folder(fs::temp_directory_path());
    EXPECT_THROW(folder.Mount(server, "play"), std::invalid_argument);
}

}  // namespace
}  // namespace huefall::server::test
