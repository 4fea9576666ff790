// The start sequence and the spawn tick.
#include <exception>
#include <stdexcept>
#include <utility>

#include "data/GameConstants.h"
#include "engine/Debug.h"
#include "engine/Objects.h"
#include "level/Ball.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/OutLoaderPipe.h"
#include "level/StartCountdown.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {
namespace {
// LevelWon and LevelLoss cancel the spawning by this same name, so a change here must be made
// there too or balls would go on coming after the outcome.
constexpr const char* kSpawnTick = "SpawnObject";
// Used for both the wait in RunTheGame and the countdown on screen, so that the two run for the
// same length.
constexpr float kStartDelaySeconds = 2.0f;
}  // namespace

// Nothing is placed in the scene here: the colour's template is only added to ballPrefab for
// SpawnObject to use later. A colour without an entry adds nothing.
void GamePlayScreenManager::InstantiateColorBall(GameEnums::SpriteColorType colorType) {
    const auto entry = KindRegistry::Game().EntryOf(KindFamily::Ball, colorType);
    if (!entry) return;
    ballPrefab.push_back(resources.ballList.at(static_cast<size_t>(*entry)));
}

void GamePlayScreenManager::StartGame() {
    PlaySound(GameConstants::ButtonSound, 3);
    // A second press during the start wait would start a second spawn rhythm; a screen whose
    // set-up found no level has nothing to start.
    if (isTimerRunning || startRequested_ || !currentLevelData) return;
    // The timer does not run during the wait, so this flag is what turns a second press away until
    // then.
    startRequested_ = true;
    startWaiting_ = true;
    // The panel goes at once so the play area shows how long until drawing is on.
    if (engine::GameObject* panel = shieldPanel.Get()) panel->SetActive(false);
    if (StartCountdown* countdown = startCountdown.Get()) countdown->Begin(kStartDelaySeconds);
    StartCoroutine(RunTheGame());
}

engine::Task GamePlayScreenManager::RunTheGame() {
    co_await engine::WaitForSeconds{kStartDelaySeconds};
    if (engine::GameObject* panel = shieldPanel.Get()) panel->SetActive(false);
    startWaiting_ = false;
    if (StartCountdown* countdown = startCountdown.Get()) countdown->End();
    // Without instructions the timer and the spawning start here together. Otherwise neither is
    // started here and BeginTutorialStep takes over.
    if (currentLevelData->InstructionMode == GameEnums::CheckStatus::Disable) {
        isTimerRunning = true;
        if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) drawing->HintShowing();
        StartSpawningBall();
        co_return;
    }
    BeginTutorialStep();
}

void GamePlayScreenManager::StartSpawningBall() {
    // One rhythm per level: a second start (the guide's tap) keeps the rate.
    if (IsInvoking(kSpawnTick)) return;
    InvokeRepeating(kSpawnTick, [this] { SpawnObject(); }, spawnTime, spawnDelay);
}

// With exactly two spawn pipes the balls leave from the pipes; with any other number a single ball
// appears at the position in the first spawn record. Two pipes with neither one nor two records
// spawn nothing.
void GamePlayScreenManager::SpawnObject() {
    try {
        if (spawneeBallData.size() == 2) {
            const auto pipePose = [this](size_t i) {
                OutLoaderPipe& pipe = *spawneeBallData[i];
                if (!pipe.gameNonBoosters) throw std::logic_error("a spawn pipe has no layout record");
                const auto& record = *pipe.gameNonBoosters;
                // The position comes from the pipe's layout record, the depth from this screen and
                // the rotation from the pipe itself.
                return std::pair{engine::Vector3{record.XPosition(), record.YPosition(), transform().position().z},
                                 pipe.transform().eulerAngles()};
            };
            if (spawneeBall.size() == 2) {
                // The first ball is placed before the second pipe is looked at, so a fault there
                // still leaves the first one in play for this tick.
                const auto [p0, r0] = pipePose(0);
                PlaceBall(ballPrefab.at(0), p0, r0, spawneeBall[0]);
                const auto [p1, r1] = pipePose(1);
                PlaceBall(ballPrefab.at(1), p1, r1, spawneeBall[1]);
            } else if (spawneeBall.size() == 1) {
                // A single record serves both pipes, so each sends out the same kind of ball.
                const auto [p0, r0] = pipePose(0);
                PlaceBall(ballPrefab.at(0), p0, r0, spawneeBall[0]);
                const auto [p1, r1] = pipePose(1);
                PlaceBall(ballPrefab.at(0), p1, r1, spawneeBall[0]);
            }
            return;
        }
        // An empty list makes at() throw, which ends the tick with a log entry instead of reading
        // a record that is not there.
        const auto& record = spawneeBall.at(0);
        const engine::Template& ball = ballPrefab.at(0);
        const engine::Vector3 at{static_cast<float>(record->SpawnXPosition()), static_cast<float>(record->SpawnYPosition()),
                                 transform().position().z};
        PlaceBall(ball, at, ball.eulerAngles, record);
    } catch (const std::exception& e) {
        // A missing template or record ends this tick where it is; the next tick tries again.
        engine::Debug::LogError(std::string("A ball could not be spawned: ") + e.what());
    }
}

void GamePlayScreenManager::PlaceBall(const engine::Template& ball, engine::Vector3 position, engine::Vector3 rotation,
                                      const std::shared_ptr<SpawneeBall>& record) {
    engine::GameObject* placed = engine::Instantiate(ball, position, rotation);
    Ball* behaviour = placed->GetComponent<Ball>();
    if (!behaviour) throw std::logic_error("The ball template \"" + ball.name + "\" carries no ball.");
    behaviour->Intialize(record);
    // Holds the ball placed last: after a tick with two pipes that is the one from pipe 1.
    ballInstance = behaviour;
}

}  // namespace huefall
