/*
 * Turns stored rows into the JSON of one upload, and supplies the pause and the message for when
 * it fails. The ids stay beside the body so that the caller can mark those rows once the text is
 * accepted.
 */
#include "platform/EventBatch.h"

#include <algorithm>

namespace huefall {

EventBatch EventBatch::From(const std::string& service, const std::vector<StoredAnalyticsRecord>& rows) {
    EventBatch batch;
    nlohmann::json events = nlohmann::json::array();
    batch.ids.reserve(rows.size());
    for (const StoredAnalyticsRecord& row : rows) {
        // Parsing without exceptions: a row with unreadable parameters goes out with an empty
        // object instead of holding back its batch.
        nlohmann::json parameters = nlohmann::json::parse(row.parameters, nullptr, false);
        if (parameters.is_discarded()) parameters = nlohmann::json::object();
        events.push_back({{"id", row.id}, {"name", row.name}, {"parameters", std::move(parameters)}, {"time", row.time}});
        batch.ids.push_back(row.id);
    }
    // Rows 7 to 9 of "app" give "app-7-9"; without rows the service name stands alone.
    const std::string name = batch.ids.empty() ? service : service + "-" + std::to_string(batch.ids.front()) + "-" + std::to_string(batch.ids.back());
    batch.body = {{"batch", name}, {"service", service}, {"events", std::move(events)}};
    return batch;
}

std::string EventBatch::Text(const nlohmann::json& arms) const {
    nlohmann::json sent = body;
    if (!arms.empty()) sent["arms"] = arms;
    // Invalid UTF-8 is replaced, where dump would throw by default.
    return sent.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::chrono::milliseconds EventBatch::NextRetry(std::chrono::milliseconds last, std::chrono::milliseconds first,
                                                std::chrono::milliseconds longest) {
    // With 1000 and 60000 ms the pauses run 1000, 2000 and on to 32000, then 60000.
    return last.count() == 0 ? first : std::min(last * 2, longest);
}

std::string EventBatch::NotTaken(const std::string& collector, std::size_t events, const std::string& error) {
    return "The analytics collector " + collector + " did not take " + std::to_string(events) + " events (" + error +
           "); they are kept and sent later.";
}

}  // namespace huefall
