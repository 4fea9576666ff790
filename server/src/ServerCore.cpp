/*
 * Connects the services and rate limits to one shared Database and passes on the settings they
 * need.
 */
#include "ServerCore.h"

namespace huefall::server {

// Members are initialized in the order the header declares them, whatever the order here: db has
// to stay ahead of the members given *db, and config ahead of ingest, which takes
// config.experiments().
ServerCore::ServerCore(const ServerSettings& s, std::unique_ptr<Database> database, GameBounds bounds)
    : settings(s),
      db(std::move(database)),
      installs(*db),
      config(*db),
      ingest(*db, config.experiments(), EventCatalogue(bounds), Ingest::Limits{s.eventsPerBatch, 8, 100}),
      boards(*db, bounds),
      creatives(*db),
      operatorAuth(*db, s.operatorUser, s.operatorPasswordHash),
      figures(*db),
      audience(*db),
      adFigures(*db),
      armResults(*db),
      batches(*db, "batches", s.batchesPerSecond, s.batchBurst),
      events(*db, "events", s.eventsPerSecond, s.eventBurst),
      scorePosts(*db, "scorePosts", s.scorePostsPerSecond, s.scoreBurst),
      reads(*db, "reads", s.readsPerSecond, s.readBurst),
      signIns(*db, "signIns", s.signInsPerSecond, s.signInBurst),
      operatorLogins(*db, "operatorLogins", s.operatorLoginsPerSecond, s.operatorLoginBurst) {}

}  // namespace huefall::server
