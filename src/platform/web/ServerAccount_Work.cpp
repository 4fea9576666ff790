#include "platform/ServerAccount.h"

// The page has no threads: the work runs at once (its requests answer at once there).
namespace huefall {

void ServerAccount::InBackground(std::function<void(ServerAccount&)> work) {
    std::shared_ptr<ServerAccount> self = active_.get() == this ? active_ : nullptr;
    if (self) work(*self);
}

void ServerAccount::WaitForWork(std::chrono::milliseconds) {}

}  // namespace huefall
