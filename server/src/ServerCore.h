/*
 * Gathers the server's long-lived objects in one struct, whose declaration order is also their
 * order of construction.
 */
#pragma once
#include <memory>

#include "AdFigures.h"
#include "ArmResults.h"
#include "Audience.h"
#include "Creatives.h"
#include "Database.h"
#include "Figures.h"
#include "Ingest.h"
#include "Installs.h"
#include "LevelCurve.h"
#include "Leaderboards.h"
#include "OperatorAuth.h"
#include "RateLimiter.h"
#include "RemoteConfig.h"
#include "ServerSettings.h"

namespace huefall::server {

// Everything a request may need: the storage, the services on it and the rate limits.
struct ServerCore {
    // Takes ownership of the database, which must not be null because the constructor dereferences
    // it.
    ServerCore(const ServerSettings& settings, std::unique_ptr<Database> database, GameBounds bounds);

    ServerSettings settings;
    // Declared before the services so that it is destroyed after them.
    std::unique_ptr<Database> db;
    Installs installs;
    RemoteConfig config;
    Ingest ingest;
    Leaderboards boards;
    Creatives creatives;
    OperatorAuth operatorAuth;
    Figures figures;
    Audience audience;
    AdFigures adFigures;
    ArmResults armResults;
    // Not named in the constructor's initializer list, so it starts default-constructed.
    LevelCurve curve;
    RateLimiter batches, events, scorePosts, reads, signIns, operatorLogins;
};

}  // namespace huefall::server
