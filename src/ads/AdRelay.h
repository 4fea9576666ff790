#pragma once
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "platform/MainThreadQueue.h"

namespace huefall {

// A kit handler for an adapter: wherever the kit calls it, `work` runs on the main thread at
// the adapter's next drain, and only while the adapter lives.
template <class Adapter, class... Args, class Work>
std::function<void(Args...)> Relay(Adapter* adapter, const std::shared_ptr<MainThreadQueue>& queue, Work work) {
    engine::Handle<Adapter> self(adapter);
    return OnMainThread<Args...>(queue, std::function<void(Args...)>([self, work](Args... args) {
                                     if (self.Get()) work(args...);
                                 }));
}

// A kit call guarded as the adapters guard every one: a failure becomes the given report.
template <class Call, class Report>
void Guarded(Call&& call, Report&& report) {
    try {
        call();
    } catch (const std::exception&) {
        report();
    }
}

}  // namespace huefall
