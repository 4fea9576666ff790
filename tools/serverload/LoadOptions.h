#pragma once
#include <string>

namespace huefall::load {

// What one run of the load tool does.
struct LoadOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string mode = "events";  // events, scores or mixed
    int players = 400;
    int connections = 16;
    double seconds = 10;
    int batch = 100;             // events per batch
    double rate = 0;             // items per second to aim at; 0: as fast as answers come
    std::string run;             // names the installs of this run; default: the time
};

}  // namespace huefall::load
