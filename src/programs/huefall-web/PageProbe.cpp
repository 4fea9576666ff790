/*
 * Answers the page's questions about the running game through two C functions. WatchForPage hands
 * over the engine, and until then the answers are an empty position and a state with its starting
 * values. Each call makes that engine current before it looks anything up in the scenes. Both
 * functions write to the same string and return a pointer into it, so a caller must copy one
 * answer before asking for the next.
 */
#include "programs/huefall-web/PageProbe.h"

#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/SceneQuery.h"
#include "data/ServiceSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "level/GamePlayScreenManager.h"
#include "platform/ServerAccount.h"

namespace {

// Not owned: the engine must outlive the calls the page makes.
engine::Engine* watched = nullptr;
std::string answer;  // what the last call returned, kept until the next one

}  // namespace

namespace huefall {
void WatchForPage(engine::Engine& engine) { watched = &engine; }
}  // namespace huefall

const char* huefall_web_where(const char* name) {
    answer.clear();
    if (!watched || !name) return answer.c_str();
    watched->MakeCurrent();
    engine::GameObject* found = nullptr;
    for (const char* root : {"Canvas", "GamePlayCanvas", "StartCanvas"}) {
        // The roots are tried in order and the first match is kept, even if it is hidden and a
        // later canvas has a showing object of the same name.
        if (!found) found = huefall::SceneQuery::FindIn(*watched, root, name);
    }
    if (!huefall::SceneQuery::Showing(found)) return answer.c_str();
    const engine::Vector2 screen = engine::CanvasScaler::CanvasToScreen(engine::RectTransform::Of(*found).WorldRect().center());
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Screen heights count up from the bottom while the page counts down from the top, hence the
    // flip. On an 800 by 600 screen the point (400, 450) gives "0.500000,0.250000".
    answer = std::to_string(screen.x / width) + "," + std::to_string((height - screen.y) / height);
    return answer.c_str();
}

const char* huefall_web_state() {
    // These four keys are present in every answer. The ones added further down appear only when
    // their source exists, so a reader must allow for their absence.
    nlohmann::json state = {{"mainScreen", false}, {"terms", false}, {"level", nullptr}, {"outcome", nullptr}};
    if (watched) {
        watched->MakeCurrent();
        state["mainScreen"] = huefall::SceneQuery::Showing(huefall::SceneQuery::FindIn(*watched, "Canvas", "PlayButton"));
        if (huefall::GameManager* manager = huefall::GameManager::Instance()) {
            state["terms"] = huefall::SceneQuery::Showing(manager->termsOfServicePanel.Get());
        }
        if (huefall::GamePlayScreenManager* screen = huefall::GamePlayScreenManager::Instance()) {
            state["level"] = std::to_string(screen->episodeActiveNumber) + ":" + std::to_string(screen->LevelActiveNumber);
            if (huefall::SceneQuery::Showing(screen->winPanel.Get())) state["outcome"] = "won";
            // Checked after the win panel, so "lost" stands if both panels show.
            if (huefall::SceneQuery::Showing(screen->lossPanel.Get())) state["outcome"] = "lost";
        }
        // A setting remote configuration changes, and the server's account and board as the page has them.
        if (const huefall::ServiceSettings* settings = huefall::ServiceSettings::Current())
            state["displayAdLevelInterleave"] = settings->DisplayAdLevelInterleave;
        if (huefall::ServerAccount* account = huefall::ServerAccount::Active()) {
            state["installId"] = account->installId();
            state["signedIn"] = account->SignedIn();
            if (auto board = account->Board("HFlb_total_level01", std::chrono::minutes(10))) state["levelsBoard"] = *board;
        }
    }
    answer = state.dump();
    return answer.c_str();
}
