/*
 * Checks the account's board cache on each update and fires `arrived` once all listed boards are
 * fresh in the same update.
 */
#include "platform/ServerBoardWatch.h"

#include "platform/ServerAccount.h"

namespace huefall {

void ServerBoardWatch::Update() {
    const ServerAccount* account = ServerAccount::Active();
    if (!account || !arrived) return;
    for (const std::string& board : boards)
        if (!account->Board(board, ServerAccount::kFreshBoard)) return;
    // Cleared before the call, so an `arrived` set from inside `run` is not wiped.
    std::function<void()> run = std::move(arrived);
    arrived = nullptr;
    run();
}

}  // namespace huefall
