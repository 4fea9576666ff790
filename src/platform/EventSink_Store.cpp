/*
 * Opens the configured analytics file; on failure store_ stays null and problem_ holds the reason.
 */
#include "platform/EventSink.h"

#include "platform/AnalyticsEventStore.h"

namespace huefall {

void EventSink::OpenStore() {
    if (!config_.store) return;
    try {
        store_ = std::make_unique<AnalyticsEventStore>(*config_.store);
    } catch (const AnalyticsStoreError& e) {
        problem_ = e.what();
    }
}

}  // namespace huefall
