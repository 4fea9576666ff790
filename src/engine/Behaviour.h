#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"

namespace engine {

class Collider2D;
struct Clock;

// A component with a life cycle the engine calls: Awake when created (on an active object),
// Start once before its first Update, Update every frame while enabled and active,
// OnDestroy when it goes. Timed sequences and named invokes belong to it and die with it.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the sequence at once up to its first wait; returns an id for StopCoroutine.
    std::uint64_t StartCoroutine(Task task);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();
    int RunningCoroutines() const;

    // Named calls on game time. Starting the same name twice runs both; cancelling a name stops all of them.
    void Invoke(const std::string& name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(const std::string& name, std::function<void()> call, float firstSeconds, float everySeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class Engine;
    friend class GameObject;

    struct Running {
        std::uint64_t id;
        Task task;
        std::shared_ptr<CoroutineContext> ctx;
        bool stopped = false;
    };
    struct Invocation {
        std::string name;
        std::function<void()> call;
        std::int64_t nextTick;
        std::int64_t everyTicks;  // 0: once
        bool cancelled = false;
    };

    void RunScheduled(const Clock& clock);
    void ResumeCoroutines(const Clock& clock);
    void RunInvokes(const Clock& clock);
    void Reap();
    bool Finish(Running& running);

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableSent_ = false;
    int resuming_ = 0;
    std::uint64_t nextCoroutineId_ = 1;
    std::vector<Running> coroutines_;
    std::vector<Invocation> invokes_;
};

}  // namespace engine
