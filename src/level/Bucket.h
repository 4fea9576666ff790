#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "level/NonBoosterBehaviour.h"
#include "level/rules/BucketCount.h"

namespace engine {
class Collider2D;
class TextMesh;
}  // namespace engine

namespace huefall {

// A goal of the level: accepts balls of one colour (by tag), counts down from 10 and turns
// filled at zero, by the rules of BucketCount; it tells the level screen what it counted and
// when it filled, and the screen decides what that means for the level. The template carries it on an object tagged "HiddenBucket" with the trigger
// balls fall into; child 0, child 0 is the filled effect (sprite renderer and animator, off
// until filled) and child 2 the fill-me bubble (text at its child 0, integer "FillmeAnimation").
class Bucket : public NonBoosterBehaviour {
public:
    // The bucket created most recently: the level's reference bucket for the win test.
    static Bucket* Instance() { return instance_.Get(); }

    std::string filterObjectName;
    engine::Handle<engine::TextMesh> remainingVantor;
    int32_t reducedBall = 0;
    static constexpr int32_t kBallsWanted = BucketCount::kBallsWanted;
    int32_t targetBall = kBallsWanted;
    std::vector<engine::Handle<engine::GameObject>> ballCollectedInBucket;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The counting rule for an object that entered the trigger.
    void ObjectEntered(engine::GameObject& entering);
    bool IsFilled() const { return targetBall <= 0; }
    bool HasCollected(const engine::GameObject& ball) const;

    engine::Task ShowFillMeDialog();

    engine::GameObject* FilledEffect() const;
    engine::GameObject* FillMeBubble() const;

private:
    void CountBall(engine::GameObject& ball);
    void BecomeFilled();
    void ReachUpToTheRim();
    void ShowRemaining();

    static inline engine::Handle<Bucket> instance_;
};

}  // namespace huefall
