/*
 * Reads the command line into options, then either does a short job (help, version, hashing a
 * password) or starts the server and stays in Run() until a signal calls Stop(). Errors thrown on
 * the way end in one line on standard error and exit code 1.
 */
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "HuefallServer.h"
#include "OperatorAuth.h"
#include "ServerOptions.h"
#include "cli/ProgramOptions.h"

namespace {
// A signal handler takes no argument of its own, so the server is reached through this pointer.
huefall::server::HuefallServer* running = nullptr;

extern "C" void OnSignal(int) {
    if (running) running->Stop();
}

int HashPassword() {
    std::string password;
    // Reads the first line without its newline, so the newline is not hashed.
    std::getline(std::cin, password);
    if (password.empty()) {
        std::cerr << "huefall-server: give the password on standard input.\n";
        return 1;
    }
    std::cout << huefall::server::OperatorAuth::Hash(password) << "\n";
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    using huefall::server::ServerOptions;
    try {
        const ServerOptions options = ServerOptions::Parse(argc, argv);
        switch (options.action) {
            case ServerOptions::Action::Help: case ServerOptions::Action::Version: std::cout << options.text; return 0;
            case ServerOptions::Action::Mistake: return huefall::ProgramOptions::WrongCommandLine("huefall-server", options.text, std::cerr);
            case ServerOptions::Action::HashPassword: return HashPassword();
            case ServerOptions::Action::Serve: break;
        }
        huefall::server::HuefallServer server(options.settings, [](const std::string& line) { std::cerr << line << "\n"; });
        // Bind comes before Run so that the port it returns can be printed before Run takes over
        // the thread.
        const int port = server.Bind();
        std::cout << "huefall-server listening on " << options.settings.listen << ":" << port
                  << (options.settings.database.empty() ? " (SQLite in " + options.settings.dataDir.string() + ")" : " (PostgreSQL)")
                  << std::endl;
        if (!options.settings.webDir.empty())
            std::cout << "The game's page: http://" << options.settings.listen << ":" << port << "/play/" << std::endl;
        // Set before the handlers are installed; a signal after Run has returned finds null again
        // and does nothing.
        running = &server;
        std::signal(SIGTERM, OnSignal);
        std::signal(SIGINT, OnSignal);
        server.Run();
        running = nullptr;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "huefall-server: " << e.what() << "\n";
        return 1;
    }
}
