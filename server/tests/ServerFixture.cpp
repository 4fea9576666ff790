/*
 * Runs a server inside the test process for each test and talks to it over HTTP. SetUp makes a
 * scratch folder and an empty store, starts the server on a thread and waits until it is running;
 * TearDown stops it and deletes the folder. Requests go through Send, which turns each outcome,
 * even a lost connection, into an Answer; Post and Get add a player's token, Operator the cookie
 * and CSRF token that OperatorSignIn stored.
 */
#include "ServerFixture.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "OperatorAuth.h"
#include "PostgresConnection.h"
#include "ServerCore.h"

namespace huefall::server::test {
namespace {
// Empty when the variable is unset, which means SQLite. A named file with no address throws, so a
// broken setup can't pass as a SQLite run.
std::string PostgresAddress() {
    const char* file = std::getenv("HUEFALL_TEST_POSTGRES_FILE");
    if (!file || !*file) return "";
    std::ifstream in(file);
    std::string address;
    std::getline(in, address);
    if (address.empty()) throw std::runtime_error(std::string("No PostgreSQL address in ") + file);
    return address;
}

std::string RandomName(const std::string& prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    return prefix + std::to_string(random() % 1'000'000'000'000ULL);
}

// Hashed once per process, as Argon2 is slow by design. The text must stay equal to
// kOperatorPassword, or OperatorSignIn fails.
const std::string& OperatorHash() {
    static const std::string hash = OperatorAuth::Hash("a long operator pass phrase");
    return hash;
}
}  // namespace

bool Backend::Postgres() { return !PostgresAddress().empty(); }

ServerSettings Backend::FreshSettings(const std::filesystem::path& scratch) {
    ServerSettings settings;
    // Port 0 lets the system pick a free one; Bind returns it.
    settings.port = 0;
    settings.threads = 8;
    settings.dataDir = scratch;
    settings.catalogue = std::filesystem::path(HUEFALL_SOURCE_ASSETS) / "DefaultGameState.json";
    settings.operatorPasswordHash = OperatorHash();
    const std::string address = PostgresAddress();
    if (!address.empty()) {
        const std::string name = RandomName("t");
        PostgresConnection(address).Exec(("CREATE DATABASE " + name).c_str());  // a name of digits the test made
        // Swaps the database name at the end of the address: with the name t42, an address ending
        // in /postgres ends in /t42.
        settings.database = address.substr(0, address.rfind('/') + 1) + name;
    }
    return settings;
}

void ServerFixture::SetUp() {
    scratch_ = std::filesystem::temp_directory_path() / RandomName("huefall-server-test-");
    std::filesystem::create_directories(scratch_);
    settings_ = Backend::FreshSettings(scratch_);
    StartServer();
}

void ServerFixture::TearDown() {
    // Stopped first, so this server is no longer using the folder when it is deleted.
    StopServer();
    std::error_code error;
    std::filesystem::remove_all(scratch_, error);
}

void ServerFixture::StartServer() {
    server_ = std::make_unique<HuefallServer>(settings_, [](const std::string& line) { std::cerr << "server: " << line << "\n"; });
    // Bind comes before the thread, so port_ is set before any request needs it.
    port_ = server_->Bind();
    thread_ = std::thread([this] { server_->Run(); });
    while (!server_->Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ServerFixture::StopServer() {
    // Lets TearDown run after a test that stopped the server itself.
    if (!server_) return;
    server_->Stop();
    // The thread calls into server_, so it is joined before server_ is reset.
    thread_.join();
    server_.reset();
}

Answer ServerFixture::Send(const std::string& method, const std::string& path, const std::string& body, const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(std::chrono::seconds(20));
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = headers;
    request.body = body;
    if (!body.empty() && !request.has_header("Content-Type")) request.set_header("Content-Type", "application/json");
    const auto result = client.send(request);
    Answer answer;
    // No answer at all leaves status 0, which no HTTP status equals.
    if (!result) return answer;
    answer.status = result->status;
    answer.headers = result->headers;
    // With exceptions off, text that isn't JSON comes back discarded; the next step keeps it as a
    // JSON string, so a page can be compared as text.
    answer.body = nlohmann::json::parse(result->body, nullptr, false);
    if (answer.body.is_discarded()) answer.body = result->body;
    return answer;
}

Answer ServerFixture::Post(const std::string& path, const nlohmann::json& body, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Send("POST", path, body.dump(), headers);
}

Answer ServerFixture::Get(const std::string& path, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Send("GET", path, "", headers);
}

std::string ServerFixture::SignIn(const std::string& installId, const std::string& nickname) {
    const Answer answer = Post("/v1/signin", {{"installId", installId}, {"nickname", nickname}});
    // EXPECT, because ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(answer.status, 201) << answer.body.dump();
    return answer.body.value("token", "");
}

void ServerFixture::OperatorSignIn() {
    const Answer answer = Post("/v1/operator/login", {{"user", "operator"}, {"password", kOperatorPassword}});
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const std::string line = answer.header("Set-Cookie");
    // Keeps name=value and drops the attributes: s=abc; HttpOnly becomes s=abc.
    cookie_ = line.substr(0, line.find(';'));
    csrf_ = answer.body["csrf"];
}

Answer ServerFixture::Operator(const std::string& method, const std::string& path, const nlohmann::json& body) {
    httplib::Headers headers{{"Cookie", cookie_}, {"X-CSRF-Token", csrf_}};
    return Send(method, path, body.is_null() ? "" : body.dump(), headers);
}

std::int64_t ServerFixture::CountRows(const std::string& table) {
    return AsInt(server_->core().db->ReadQuery("SELECT COUNT(*) FROM " + table).rows.at(0).at(0));
}

nlohmann::json ServerFixture::Event(std::int64_t id, const std::string& name, nlohmann::json parameters) {
    return {{"id", id}, {"name", name}, {"parameters", std::move(parameters)}, {"time", "2027-01-03T14:05:00.123Z"}};
}

nlohmann::json ServerFixture::Batch(const std::string& id, std::vector<nlohmann::json> events, const std::string& service) {
    return {{"batch", id}, {"service", service}, {"events", std::move(events)}};
}

}  // namespace huefall::server::test
