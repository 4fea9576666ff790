/*
 * Takes a batch of events from an install, checks it and stores what is new. Faults of the batch
 * itself, including bad event ids, throw ApiError and store nothing, while other faults of single
 * events are listed in the answer and the rest goes on. All checks come before the transaction,
 * which then writes events, rollups and marks together. Two guards keep resent data from counting
 * twice: the batch id, and the highest event id seen per install and service.
 */
#include "Ingest.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "Database.h"
#include "EventRow.h"
#include "Experiments.h"
#include "JsonBody.h"
#include "Rollups.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
constexpr std::int64_t kLargestId = 9007199254740991;  // 2^53 - 1: what a JSON number carries exactly

bool IdText(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

const nlohmann::json& Events(const nlohmann::json& batch, std::size_t most) {
    const nlohmann::json& events = JsonBody::Member(batch, "events");
    if (!events.is_array()) throw ApiError(400, "wrong_type", "The field \"events\" must be a list.");
    // An oversized batch is refused whole, before its events are looked at, so the sender can
    // split it.
    if (events.size() > most)
        throw ApiError(413, "too_many_events", "A batch holds at most " + std::to_string(most) + " events; send the rest in another.");
    return events;
}

// The event ids, each a whole number above the one before it.
std::int64_t IdOf(const nlohmann::json& event, std::int64_t previous) {
    if (!event.is_object() || !event.contains("id") || !event["id"].is_number_integer())
        throw ApiError(400, "bad_event_id", "Every event needs a whole-number \"id\".");
    // An unsigned number above the limit is replaced by the first id out of range, so the
    // conversion to a signed number cannot wrap; the next check then refuses it.
    const auto id = event["id"].is_number_unsigned() && event["id"].get<std::uint64_t>() > kLargestId ? kLargestId + 1
                                                                                                     : event["id"].get<std::int64_t>();
    if (id < 1 || id > kLargestId) throw ApiError(400, "bad_event_id", "Event ids are whole numbers from 1 to 2^53-1.");
    // Strict rising also rules out duplicates within a batch, and it makes the last id the
    // highest, which Take relies on for its mark.
    if (id <= previous) throw ApiError(400, "bad_event_order", "Event ids must rise within a batch.");
    return id;
}
}  // namespace

std::size_t Ingest::EventsIn(const nlohmann::json& batch) const {
    // Counts without throwing: a batch of the wrong shape gives 0 here and gets its proper refusal
    // in Take.
    const auto events = batch.is_object() ? batch.find("events") : batch.end();
    return events != batch.end() && events->is_array() ? events->size() : 0;
}

// The arms the game says it is in, kept only where they name a running experiment's arm.
nlohmann::json Ingest::Arms(const nlohmann::json& batch) {
    nlohmann::json kept = nlohmann::json::object();
    const auto arms = batch.find("arms");
    if (arms == batch.end() || arms->is_null()) return kept;
    if (!arms->is_object() || arms->size() > 20) throw ApiError(400, "bad_arms", "\"arms\" must be an object of at most 20 experiment names.");
    // Returning early saves loading the experiments for games that are in none.
    if (arms->empty()) return kept;
    for (const auto& experiment : experiments_.List(true)) {
        const auto named = arms->find(experiment.name);
        // Unknown names and values that are not text are dropped silently instead of failing the
        // batch. An arm's stopped flag is not looked at, so a stopped arm of a running experiment
        // is kept.
        if (named == arms->end() || !named->is_string()) continue;
        for (const auto& arm : experiment.arms)
            if (arm.name == named->get<std::string>()) kept[experiment.name] = arm.name;
    }
    return kept;
}

nlohmann::json Ingest::Take(const std::string& installId, const nlohmann::json& batch) {
    const std::string batchId = JsonBody::Text(batch, "batch", 64);
    if (!IdText(batchId)) throw ApiError(400, "bad_batch_id", "The batch id must be 1 to 64 letters, digits, '-' or '_'.");
    const std::string service = JsonBody::Text(batch, "service", 16);
    if (service != "app" && service != "engine") throw ApiError(400, "unknown_service", "The service must be \"app\" or \"engine\".");
    const nlohmann::json& events = Events(batch, limits_.eventsPerBatch);
    const nlohmann::json armsKept = Arms(batch);
    // The JSON object keeps its keys sorted, so the same arms give the same text whatever order
    // the game sent them in.
    const std::string arms = armsKept.dump();

    std::vector<EventRow> rows;
    nlohmann::json rejected = nlohmann::json::array();
    std::int64_t previous = 0;
    for (const auto& event : events) {
        // The id moves previous on before the other checks, so a rejected event raises the mark as
        // well. Sent again under the same id in a later batch, it counts as a repeat.
        const std::int64_t id = previous = IdOf(event, previous);
        const auto reject = [&](const std::string& reason) { rejected.push_back({{"id", id}, {"reason", reason}}); };
        const auto name = event.find("name");
        const auto time = event.find("time");
        const auto parameters = event.find("parameters");
        if (name == event.end() || !name->is_string() || !JsonBody::ValidText(name->get<std::string>(), limits_.textLength)) {
            reject("its name is missing or not text");
        } else if (time == event.end() || !time->is_string() || !EventRow::ValidTime(time->get<std::string>())) {
            reject("its time is not a UTC time such as 2027-01-03T14:05:00.123Z");
        } else if (parameters != event.end() && parameters->is_object() && parameters->size() > limits_.parametersPerEvent) {
            reject("it has too many parameters");
        } else {
            const nlohmann::json none;
            // Missing parameters reach the catalogue as null. So do parameters that are not an
            // object, unchanged, since the size limit above applies to objects alone.
            const auto verdict = catalogue_.Check(name->get<std::string>(), parameters == event.end() ? none : *parameters);
            if (!verdict.accepted) {
                reject("\"" + name->get<std::string>() + "\" is refused: " + verdict.reason);
                continue;
            }
            // Missing and null parameters are both stored as an empty object, so readers of the
            // column find one form.
            const std::string params = parameters == event.end() || parameters->is_null() ? "{}" : parameters->dump();
            rows.push_back({id, name->get<std::string>(), params, time->get<std::string>(), verdict.episode, verdict.level, verdict.status});
        }
    }

    std::int64_t stored = 0, repeats = 0;
    bool repeatedBatch = false;
    db_.Transact([&](SqlConnection& c) {
        // Reset inside the function, so that running it again would not add to the counts of an
        // earlier attempt.
        stored = repeats = 0;
        const std::int64_t now = UnixNow();
        // The insert is claim and test in one step: no changed row means this install has sent the
        // batch id before. The row belongs to the same transaction as the events, so a failed
        // attempt does not leave the batch marked as taken.
        repeatedBatch = c.Run("INSERT INTO batches (install_id, batch_id, received, stored) VALUES (?1, ?2, ?3, 0) "
                              "ON CONFLICT (install_id, batch_id) DO NOTHING", {installId, batchId, now}).changes == 0;
        // A repeated batch answers with stored and repeats at 0, and neither the mark nor
        // last_seen moves.
        if (repeatedBatch) return;
        const auto mark = c.Run("SELECT last_id FROM event_marks WHERE install_id = ?1 AND service = ?2", {installId, service});
        // Ids start at 1, so 0 lets everything through for a first batch. With a mark of 40, ids
        // 38 to 43 give 3 repeats and 3 fresh events, and the mark becomes 43.
        const std::int64_t last = mark.rows.empty() ? 0 : AsInt(mark.rows[0][0]);
        std::vector<EventRow> fresh;
        for (auto& row : rows) {
            if (row.clientId <= last) ++repeats;
            else fresh.push_back(row);
        }
        EventRow::InsertAll(c, fresh, UtcDay(std::chrono::system_clock::now()), installId, service, now, arms);
        // The day is the server's, not the event's: 1728000000 / 86400 is day 20000. Passing the
        // fresh rows alone keeps repeats out of the counts.
        Rollups::Record(c, installId, service, now / 86400, armsKept, fresh);
        stored = static_cast<std::int64_t>(fresh.size());
        // A late batch with older ids must not lower the mark, or events already stored would pass
        // as fresh. An empty batch leaves previous at 0 and sets none.
        if (previous > last)
            c.Run("INSERT INTO event_marks (install_id, service, last_id) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (install_id, service) DO UPDATE SET last_id = excluded.last_id", {installId, service, previous});
        // The batch row was inserted with 0 because the number of fresh events was not yet known.
        c.Run("UPDATE batches SET stored = ?3 WHERE install_id = ?1 AND batch_id = ?2", {installId, batchId, stored});
        c.Run("UPDATE installs SET last_seen = ?2 WHERE install_id = ?1", {installId, now});
    });
    return {{"batch", batchId}, {"repeatedBatch", repeatedBatch}, {"stored", stored}, {"repeats", repeats}, {"rejected", rejected}};
}

}  // namespace huefall::server
