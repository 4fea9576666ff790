/*
 * Builds the server in its constructor, then serves in the order Bind, Run, Stop. Run blocks its
 * thread in the listening loop while a second thread prepares event partitions; Stop comes from
 * another thread or the destructor and ends both. The stopping flag is guarded by the mutex and
 * wakes the maintenance thread, while two atomic flags tell Stop how far Run has got.
 */
#include "HuefallServer.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <httplib.h>

#include "DashboardRoutes.h"
#include "GameBounds.h"
#include "HttpHelpers.h"
#include "OperatorRoutes.h"
#include "PageRoutes.h"
#include "PlayerRoutes.h"
#include "Schema.h"
#include "ServerCore.h"
#include "StaticFolder.h"

namespace huefall::server {
namespace {
std::unique_ptr<Database> Open(const ServerSettings& settings) {
    // A database address selects PostgreSQL; without one the data lives in an SQLite file in the
    // data folder.
    if (!settings.database.empty()) {
        if (!settings.database.starts_with("postgresql://") && !settings.database.starts_with("postgres://"))
            throw std::runtime_error("The database address must start with postgresql://.");
        return Database::OpenPostgres(settings.database, settings.databaseConnections);
    }
    std::error_code error;
    std::filesystem::create_directories(settings.dataDir, error);
    return Database::OpenSqlite((settings.dataDir / "huefall-server.sqlite3").string());
}

std::unique_ptr<httplib::Server> MakeHttp(const ServerSettings& settings) {
    // One setting without the other is an error, so a half-finished HTTPS setup does not quietly
    // serve plain HTTP.
    if (settings.tlsCertificate.empty() != settings.tlsKey.empty())
        throw std::runtime_error("HTTPS needs both tlsCertificate and tlsKey.");
    if (settings.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.tlsCertificate.c_str(), settings.tlsKey.c_str());
    // The SSLServer constructor does not throw on a bad certificate or key; is_valid is where it
    // shows.
    if (!server->is_valid()) throw std::runtime_error("The TLS certificate or key cannot be read.");
    return server;
}
}  // namespace

HuefallServer::HuefallServer(const ServerSettings& settings, Log log) : settings_(settings), log_(std::move(log)) {
    // The catalogue is read first, so a bad one ends the start before the database is touched. The
    // schema must then exist before the core takes over the connection.
    GameBounds bounds = GameBounds::FromCatalogue(settings_.catalogue);
    auto db = Open(settings_);
    Schema::Create(*db);
    core_ = std::make_unique<ServerCore>(settings_, std::move(db), bounds);
    http_ = MakeHttp(settings_);
    const int threads = std::max(2, settings_.threads);
    // The HTTP library takes ownership of the pool it gets from this function and deletes it,
    // hence the bare new.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_->set_payload_max_length(settings_.maxBodyBytes);
    http_->set_read_timeout(std::chrono::seconds(10));
    http_->set_write_timeout(std::chrono::seconds(10));
    http_->set_keep_alive_timeout(30);
    http_->set_keep_alive_max_count(100000);  // a game or a proxy keeps one connection for many requests
    http_->set_tcp_nodelay(true);  // an answer's headers and body go in two writes
    // This log is shared by the process, so a second server built in it replaces the first one's.
    Http::SetLogErrors(log_);
    if (settings_.accessLog) {
        // Method, path and status only: tokens, cookies and bodies never reach the log.
        http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            log_(req.remote_addr + " " + req.method + " " + req.path + " " + std::to_string(res.status));
        });
    }
    // The library also calls this for error statuses set by the routes. A body means the route has
    // already explained itself, and it must not be overwritten.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        if (res.status == 413) Http::Refuse(res, 413, "too_large", "The body is larger than the server takes.");
        else if (res.status == 404) Http::Refuse(res, 404, "not_found", "There is nothing at this address.");
        else Http::Refuse(res, res.status, "bad_request", "The request was refused.");
    });
    PlayerRoutes::Mount(*http_, *core_);
    OperatorRoutes::Mount(*http_, *core_);
    core_->curve.LoadSolutions(settings_.solutionCurve);
    // Without a dashboard folder the pointer stays null, and that null is what Mount receives.
    if (!settings_.dashboardDir.empty()) dashboard_ = std::make_unique<StaticFolder>(settings_.dashboardDir);
    DashboardRoutes::Mount(*http_, *core_, dashboard_.get());
    if (!settings_.webDir.empty()) page_ = PageRoutes::Mount(*http_, settings_.webDir);
}

HuefallServer::~HuefallServer() {
    // Stopping comes first, since the maintenance thread may otherwise sleep for up to an hour
    // before the join returns. Run is not waited for here: a thread still inside it must be joined
    // before the server is destroyed.
    Stop();
    if (maintenance_.joinable()) maintenance_.join();
}

int HuefallServer::Bind() {
    // Port 0 returns the port the system chose, which callers need to connect; a fixed port
    // returns itself, or -1 on failure.
    const int port = settings_.port == 0 ? http_->bind_to_any_port(settings_.listen) : (http_->bind_to_port(settings_.listen, settings_.port) ? settings_.port : -1);
    if (port <= 0) throw std::runtime_error("The server cannot listen on " + settings_.listen + ":" + std::to_string(settings_.port) + ".");
    return port;
}

void HuefallServer::Run() {
    // Set before the stopping flag is read, so that a Stop arriving from here on knows to wait for
    // the loop.
    runEntered_ = true;
    maintenance_ = std::thread(&HuefallServer::Maintain, this);
    {
        std::lock_guard lock(mutex_);
        // Stop came first, so listening never begins. runEnded_ releases a Stop that is waiting
        // for the loop to start.
        if (stopping_) {
            runEnded_ = true;
            return;
        }
    }
    http_->listen_after_bind();
    runEnded_ = true;
}

void HuefallServer::Stop() {
    {
        // The flag changes under the mutex so that Maintain cannot miss the wake-up between
        // testing it and falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (!http_) return;
    // A stop that comes before the listening loop has started would be lost: wait for it.
    for (int i = 0; i < 2000 && runEntered_ && !runEnded_ && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Reached at once if Run was never entered or is over, otherwise when the loop runs or after
    // 2000 waits of a millisecond.
    http_->stop();
}

bool HuefallServer::Running() const { return http_ && http_->is_running(); }

// The coming days' event partitions, made ahead once an hour.
void HuefallServer::Maintain() {
    std::unique_lock lock(mutex_);
    // wait_for returns the flag's value: false after a full hour, which runs the body, and true
    // once stopping, which ends the thread.
    while (!wake_.wait_for(lock, std::chrono::hours(1), [this] { return stopping_; })) {
        // Released during the database work, or Stop would block until it finished.
        lock.unlock();
        try {
            Schema::EnsureEventDays(*core_->db, std::chrono::system_clock::now());
        } catch (const std::exception& e) {
            // An exception leaving the thread would end the process; logged here, the work is
            // tried again an hour later.
            log_(std::string("Event partitions: ") + e.what());
        }
        lock.lock();
    }
}

}  // namespace huefall::server
