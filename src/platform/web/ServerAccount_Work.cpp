#include "platform/ServerAccount.h"

#include "platform/web/PageFetch.h"

// The page has no threads: the work runs at once and again as each of its answers arrives.
namespace huefall {

void ServerAccount::InBackground(std::function<void(ServerAccount&)> work) {
    std::shared_ptr<ServerAccount> self = active_.get() == this ? active_ : nullptr;
    if (self) PageFetch::Run([self, work = std::move(work)] { work(*self); });
}

// The page never ends a run while the player is on it.
void ServerAccount::WaitForWork(std::chrono::milliseconds) {}

}  // namespace huefall
