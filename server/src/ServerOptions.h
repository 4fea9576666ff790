#pragma once
#include <string>

#include "ServerSettings.h"

namespace huefall::server {

// The command line of huefall-server over its settings file.
struct ServerOptions {
    enum class Action { Serve, HashPassword, Help, Version, Mistake };
    Action action = Action::Serve;
    ServerSettings settings;
    std::string text;  // the help, version or mistake to print

    // Throws std::runtime_error when the settings file is wrong.
    static ServerOptions Parse(int argc, char** argv);
};

}  // namespace huefall::server
