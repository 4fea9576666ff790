#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "EventCatalogue.h"
#include "Rollups.h"

namespace huefall::server {

class Database;
class Experiments;

// Takes the game's event batches. A batch carries an id and each event the id the game's store
// gave it, rising within one service of one install: a batch seen before is answered again
// without storing anything, and an event at or below the highest id stored for that install and
// service is a repeat. Both are decided in the transaction that stores, so a retry after a lost
// answer, or after the server died, fills the gap without doubles.
class Ingest {
public:
    struct Limits {
        std::size_t eventsPerBatch = 1000;
        std::size_t parametersPerEvent = 8;
        std::size_t textLength = 100;
    };

    Ingest(Database& db, Experiments& experiments, EventCatalogue catalogue, Limits limits)
        : db_(db), experiments_(experiments), catalogue_(std::move(catalogue)), limits_(limits) {}

    // The answer to send back; throws ApiError 400 for a batch that is not one.
    nlohmann::json Take(const std::string& installId, const nlohmann::json& batch);
    std::size_t EventsIn(const nlohmann::json& batch) const;

private:
    struct Row;
    nlohmann::json Arms(const nlohmann::json& batch);
    static Rollups::Place PlaceOf(const nlohmann::json& batch);
    Database& db_;
    Experiments& experiments_;
    EventCatalogue catalogue_;
    Limits limits_;
};

}  // namespace huefall::server
