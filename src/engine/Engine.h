#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/StopSignals.h"
#include "engine/Template.h"

namespace engine {

class Behaviour;

// The serial, not the name, tells one load from another, so reloading the same scene gives a new
// value; 0 is the state before the first load.
struct Scene {
    std::string name;
    int serial = 0;
    bool IsValid() const { return serial > 0; }
};

// The world: every object of the loaded scenes, the clock, the scene list and the frame order
// (systems -> Start -> Update -> timed sequences and invokes -> destruction -> scene load).
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades (Time, SceneManager, Instantiate, ...) speak to.
    static Engine& Current();
    static bool HasCurrent();
    void MakeCurrent();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vector3 position, Vector3 eulerAngles, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Objects by path of names from a root ("Canvas/PausePanel/Resume"); active ones only unless asked.
    GameObject* Find(const std::string& path, bool includeInactive = false) const;
    std::vector<GameObject*> Roots() const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;

    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects_) {
            if (!o || o->DestroyRequested() || !o->activeInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Components of active objects, objects in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : registry_.Of<T>(objects_)) {
            const GameObject& o = c->gameObject();
            if (c->DestroyRequested() || o.DestroyRequested() || !o.activeInHierarchy()) continue;
            found.push_back(static_cast<T*>(c));
        }
        return found;
    }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);  // takes effect at the end of the frame
    void LoadSceneNow(const std::string& name);
    const Scene& GetActiveScene() const { return activeScene_; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    // Null when no installed system has this type; with several, the one added first wins.
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // One frame of unscaledSeconds of real time.
    void Frame(double unscaledSeconds);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    // Asked by the game, or by SIGTERM or SIGINT (StopSignals).
    bool QuitRequested() const { return quitRequested_ || StopSignals::Received() != 0; }

    size_t ObjectCount() const;

    // Called by GameObject.
    void ComponentAdded(Component& component);
    std::uint64_t NextSerial() { return ++serial_; }
    void ActivationChanged(Behaviour& behaviour, bool nowActive);

private:
    struct PendingDestroy {
        Handle<GameObject> object;
        // In scaled game time; a negative value means the next pass.
        std::int64_t dueTick;
    };

    // Defined in the .cpp file, which works because only code there calls it.
    template <class F>
    void Safely(Behaviour& b, const char* what, F&& call);
    void Awaken(Behaviour& b);
    void StartPending();
    void UpdateAll();
    void RunScheduled();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void MarkDestroyRequested(GameObject& object);
    void FinishLoad();
    void Compact();
    GameObject* FindChildByPath(GameObject& root, const std::string& rest, bool includeInactive) const;

    Clock clock_;
    std::vector<GameObject*> objects_;  // creation order; owned through owned_
    std::map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<Behaviour*> behaviours_;  // creation order
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::string, SceneBuilder> scenes_;
    Scene activeScene_;
    int sceneSerial_ = 0;
    std::string sceneToLoad_;
    bool quitRequested_ = false;
    bool needsCompact_ = false;
    std::uint64_t serial_ = 0;
    mutable ComponentRegistry registry_;
};

}  // namespace engine
