#pragma once
#include <chrono>

namespace huefall::server {

class Database;

// Creates the tables the server needs when they are missing. On PostgreSQL the events table is
// partitioned by the day it was received; EnsureEventDays makes the partitions of the days
// around `now` (several servers may race to do it; the loser's error is harmless).
struct Schema {
    static void Create(Database& db);
    static void EnsureEventDays(Database& db, std::chrono::system_clock::time_point now);
};

}  // namespace huefall::server
