#include "ServerCore.h"

namespace huefall::server {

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
      batches(s.batchesPerSecond, s.batchBurst),
      events(s.eventsPerSecond, s.eventBurst),
      scorePosts(s.scorePostsPerSecond, s.scoreBurst),
      reads(s.readsPerSecond, s.readBurst),
      signIns(s.signInsPerSecond, s.signInBurst),
      operatorLogins(s.operatorLoginsPerSecond, s.operatorLoginBurst) {}

}  // namespace huefall::server
