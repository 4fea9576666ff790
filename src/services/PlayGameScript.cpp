/*
 * Signs the player in and sends scores to two independent places: the active game services, which
 * need a signed-in player, and the operator's server, which needs only an active account. Either
 * may be absent, and the other still gets the scores. UseLocalServices installs the kit that the
 * other methods look up through GameServices::Active at each call.
 */
#include "services/PlayGameScript.h"

#include <cstdlib>
#include <memory>

#include "engine/Application.h"
#include "platform/GameServices.h"
#include "platform/LocalGameServices.h"
#include "platform/ServerAccount.h"
#include "services/VantorGame.h"

namespace huefall {
namespace {
// Folds "no kit" and "not signed in" into one null, so callers need a single test.
GameServices* SignedIn() {
    GameServices* services = GameServices::Active();
    return services && services->IsAuthenticated() ? services : nullptr;
}
}  // namespace

void PlayGameScript::SignIn() { SignIn(nullptr); }

void PlayGameScript::SignIn(std::function<void(SignInAnswer)> answered) {
    // On this path and the one without a kit, the callback runs before SignIn returns, so what it
    // uses must be ready by then.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (answered) answered(SignInAnswer::NoNetwork);
        return;
    }
    GameServices* services = GameServices::Active();
    if (!services) {
        if (answered) answered(SignInAnswer::Refused);
        return;
    }
    // The callback is moved into the lambda, so it lives as long as the kit keeps that lambda, and
    // must not be used here afterwards.
    services->Authenticate([answered = std::move(answered)](bool signedIn) {
        if (answered) answered(signedIn ? SignInAnswer::SignedIn : SignInAnswer::Refused);
    });
}

bool PlayGameScript::IsSignedIn() { return SignedIn() != nullptr; }

void PlayGameScript::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t ballcollected) {
    AddScoresToLeaderboards({{leaderboardId, ballcollected}});
}

void PlayGameScript::AddScoresToLeaderboards(const std::vector<std::pair<std::string, std::int64_t>>& scores) {
    if (GameServices* services = SignedIn())
        for (const auto& [board, score] : scores) services->ReportScore(score, board, [](bool) {});
    // The operator's server takes them too, on a thread of its own: the frame never waits for it,
    // and a post that does not arrive is made good by the next one, which carries the best score.
    if (ServerAccount* account = ServerAccount::Active()) {
        // The scores are copied into the task, since the caller's vector may be gone when the
        // thread reaches them.
        account->InBackground([scores](ServerAccount& server) {
            // Each board is refreshed only after its own post is answered with 200; a failed post
            // does not stop the ones after it.
            for (const auto& [board, score] : scores)
                if (server.Post("/v1/leaderboards/" + board + "/scores", {{"score", score}}).status == 200) server.RefreshBoard(board);
        });
    }
}

void PlayGameScript::ShowLeaderboardsUI() {
    if (GameServices* services = SignedIn()) services->ShowLeaderboardUI();
}

void PlayGameScript::FetchServerBoards() {
    ServerAccount* account = ServerAccount::Active();
    if (!account) return;
    for (const char* board : {VantorGame::leaderboard_totallevel, VantorGame::leaderboard_red_ball}) account->RefreshBoard(board);
}

void PlayGameScript::UseLocalServices(const std::filesystem::path& dataDir) {
    // USER may be unset, and a std::string must not be built from null, hence the empty name
    // below.
    const char* user = std::getenv("USER");
    auto services = std::make_shared<LocalGameServices>(LocalGameServices::FileIn(dataDir), user ? user : "");
    services->SetLeaderboardTitle(VantorGame::leaderboard_totallevel, "Levels completed");
    services->SetLeaderboardTitle(VantorGame::leaderboard_red_ball, "Red balls collected");
    GameServices::Use(std::move(services));
}

}  // namespace huefall
