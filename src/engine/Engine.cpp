/*
 * Owns the game objects and drives their behaviours frame by frame. Frame advances the clock, then
 * runs the systems, pending Starts, Updates and scheduled work, and only then frees what was asked
 * to go and switches scene. Objects and behaviours sit in lists walked by index; removal nulls an
 * entry and Compact closes the gaps once no walk is under way. Destroy and LoadScene therefore
 * only record a request, which the end of the frame carries out. Callbacks into behaviours go
 * through Safely, so one that throws a standard exception does not stop the rest.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Debug.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Marks objects that FinishLoad leaves alone when the scene changes.
constexpr int kDontDestroySerial = -1;
}  // namespace

Engine::Engine() {
    // The first engine becomes current by itself; a later one needs MakeCurrent while another is
    // current.
    if (!current) current = this;
}

Engine::~Engine() {
    Engine* previous = current;
    current = this;  // OnDestroy may speak to the engine through the facades
    for (GameObject* root : Roots()) DestroyNow(*root);
    // Another engine that was current becomes so again; if this one was, none is left.
    current = previous == this ? nullptr : previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::MakeCurrent() { current = this; }

// Catches only what derives from std::exception; anything else thrown passes on to the caller.
// Callers set their flags before the call, so a callback that fails is not sent again.
template <class F>
void Engine::Safely(Behaviour& b, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " of \"" + b.gameObject().name + "\" failed: " + e.what());
    }
}

GameObject* Engine::CreateGameObject(const std::string& name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, name);
    GameObject* object = owned.get();
    // The map owns the object and finds it by address; objects_ keeps the creation order that
    // searches follow.
    owned_.emplace(object, std::move(owned));
    objects_.push_back(object);
    object->serial_ = NextSerial();
    // A child takes its parent's scene serial, so one created under a kept object is marked as
    // kept too.
    object->sceneSerial_ = parent ? parent->sceneSerial_ : activeScene_.serial;
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
}

GameObject* Engine::Instantiate(const Template& t, Vector3 position, Vector3 eulerAngles, GameObject* parent) {
    GameObject* object = CreateGameObject(t.name, parent);
    object->transform().localScale = t.scale;
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(eulerAngles);
    // Runs after placement, because ComponentAdded calls Awake at once on an active object, and
    // Awake should see the final position.
    if (t.build) t.build(*object);
    return object;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    GameObject* object = CreateGameObject(t.name, parent);
    object->transform().localScale = t.scale;
    // Here the template's own position and angles apply, relative to the parent, whereas the other
    // overload takes them from the caller.
    object->transform().localPosition = t.position;
    object->transform().localEulerAngles = t.eulerAngles;
    if (t.build) t.build(*object);
    return object;
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // Due on scaled game time: 0.5 s adds 30,000 ticks, and with timeScale 0 the wait stands
        // still. The object stays fully active until then.
        pendingDestroys_.push_back({Handle<GameObject>(object), clock_.ticks + Clock::SecondsToTicks(delaySeconds)});
        return;
    }
    // Gone for the rest of the frame at once (no more Updates or contacts); freed at its end.
    MarkDestroyRequested(*object);
    // A tick of -1 is due at the next ProcessDestroys, whatever the clock says.
    pendingDestroys_.push_back({Handle<GameObject>(object), -1});
}

// Marks the whole subtree, so that each child answers DestroyRequested for itself while it waits
// to be freed.
void Engine::MarkDestroyRequested(GameObject& object) {
    object.destroyRequested_ = true;
    for (int i = 0; i < object.childCount(); ++i) MarkDestroyRequested(*object.GetChild(i));
}

void Engine::Destroy(Component* component) {
    if (!component) return;
    // Only a mark: ProcessDestroys sweeps the components for it and frees them there.
    component->destroyRequested_ = true;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    // The children are marked along with the root, so one that is later detached and becomes a
    // root still survives a scene change.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->sceneSerial_ = kDontDestroySerial;
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
    }
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_) {
        if (o && !o->parent()) roots.push_back(o);
    }
    return roots;
}

// An empty rest means the path is used up and root is the answer. If a matching child leads
// nowhere, the loop goes on to the next child of the same name, so with two children "A", "A/B" is
// found under whichever holds "B".
GameObject* Engine::FindChildByPath(GameObject& root, const std::string& rest, bool includeInactive) const {
    if (rest.empty()) return &root;
    size_t slash = rest.find('/');
    std::string part = rest.substr(0, slash);
    std::string tail = slash == std::string::npos ? "" : rest.substr(slash + 1);
    for (int i = 0; i < root.childCount(); ++i) {
        GameObject* child = root.GetChild(i);
        if (child->name != part || child->DestroyRequested()) continue;
        if (!includeInactive && !child->activeSelf()) continue;
        if (GameObject* found = FindChildByPath(*child, tail, includeInactive)) return found;
    }
    return nullptr;
}

// A bare name such as "Door" matches an object at any depth, the oldest first. "/Door" matches
// roots only, and "Room/Door" or "/Room/Door" splits into the root "Room" and the rest "Door".
GameObject* Engine::Find(const std::string& path, bool includeInactive) const {
    std::string p = path.starts_with('/') ? path.substr(1) : path;
    size_t slash = p.find('/');
    if (slash == std::string::npos && !path.starts_with('/')) {
        for (GameObject* o : objects_) {
            if (o && !o->DestroyRequested() && o->name == p && (includeInactive || o->activeInHierarchy())) return o;
        }
        return nullptr;
    }
    std::string first = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (GameObject* root : Roots()) {
        // activeSelf is enough here, since the walk starts at a root and tests each level on the
        // way down.
        if (root->name != first || root->DestroyRequested() || (!includeInactive && !root->activeSelf())) continue;
        if (GameObject* found = FindChildByPath(*root, rest, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (GameObject* o : objects_) {
        if (o && !o->DestroyRequested() && o->activeInHierarchy() && o->tag == tag) found.push_back(o);
    }
    return found;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("The scene \"" + name + "\" does not exist.");
        return;
    }
    // Only noted here; if several scenes are asked for in one frame, the last one wins.
    sceneToLoad_ = name;
}

// Frees the old scene at once and compacts the lists, so call it between frames, not from a
// behaviour's callback while Frame is walking them.
void Engine::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    if (!sceneToLoad_.empty()) FinishLoad();
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

size_t Engine::ObjectCount() const { return owned_.size(); }

void Engine::ComponentAdded(Component& component) {
    // The registry and the systems learn of the component before Awake runs, so Awake can already
    // look it up.
    registry_.Added(component);
    for (auto& s : systems_) s->OnComponentAdded(component);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    behaviours_.push_back(b);
    if (b->gameObject().activeInHierarchy()) Awaken(*b);
}

// Awake runs even on a disabled behaviour; OnEnable needs it enabled. The conditions are read
// after Awake because Awake may itself disable the behaviour, switch the object off or cause
// OnEnable to be sent.
void Engine::Awaken(Behaviour& b) {
    b.awoken_ = true;
    Safely(b, "Awake", [&] { b.Awake(); });
    if (b.enabled_ && b.gameObject().activeInHierarchy() && !b.onEnableSent_) {
        b.onEnableSent_ = true;
        Safely(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

void Engine::ActivationChanged(Behaviour& b, bool nowActive) {
    if (nowActive) {
        if (!b.awoken_) {
            Awaken(b);
        } else if (b.enabled_ && !b.onEnableSent_) {
            b.onEnableSent_ = true;
            Safely(b, "OnEnable", [&] { b.OnEnable(); });
        }
        return;
    }
    // onEnableSent_ pairs the two calls: OnDisable goes out only after an OnEnable, and once for
    // each.
    if (b.onEnableSent_) {
        b.onEnableSent_ = false;
        Safely(b, "OnDisable", [&] { b.OnDisable(); });
    }
    b.StopAllCoroutines();  // an object switched off ends its timed sequences
}

void Engine::StartPending() {
    // The size is read again each round, so a behaviour added by a Start is started in the same
    // pass. Indexing also survives the vector reallocating as it grows.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->awoken_ || !b->enabled_ || b->DestroyRequested()) continue;
        if (!b->gameObject().activeInHierarchy() || b->gameObject().DestroyRequested()) continue;
        b->started_ = true;
        Safely(*b, "Start", [&] { b->Start(); });
    }
}

void Engine::UpdateAll() {
    const size_t count = behaviours_.size();  // parts created during Update wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour that becomes ready during this pass has not had its Start, so its first
        // Update comes in the next frame.
        if (!b || !b->started_ || !b->enabled_ || b->DestroyRequested()) continue;
        if (b->gameObject().DestroyRequested() || !b->gameObject().activeInHierarchy()) continue;
        Safely(*b, "Update", [&] { b->Update(); });
    }
}

void Engine::RunScheduled() {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->DestroyRequested() || b->gameObject().DestroyRequested()) continue;
        // Unlike UpdateAll, enabled_ and started_ are not tested here, so a disabled behaviour on
        // an active object still gets the call.
        if (!b->gameObject().activeInHierarchy()) continue;
        b->RunScheduled(clock_);
    }
}

void Engine::ProcessDestroys() {
    // Handles, not pointers: a parent destroyed earlier in the list frees its children with it.
    std::vector<Handle<GameObject>> due;
    auto it = std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(), [&](const PendingDestroy& p) {
        if (!p.object.Alive()) return true;
        // With the clock at 60,000, a due tick of 90,000 stays in the list while 60,000 or -1
        // goes.
        if (p.dueTick >= 0 && p.dueTick > clock_.ticks) return false;
        due.push_back(p.object);
        return true;
    });
    // The list is cut before anything is destroyed, because an OnDestroy may call Destroy and
    // append to it; such a request waits for the next pass.
    pendingDestroys_.erase(it, pendingDestroys_.end());
    for (const Handle<GameObject>& h : due) {
        if (GameObject* o = h.Get()) DestroyNow(*o);
    }
    // Components asked to go on their own.
    for (GameObject* o : objects_) {
        if (!o) continue;
        auto& comps = o->components_;
        for (size_t i = 0; i < comps.size();) {
            Component* c = comps[i].get();
            if (!c->DestroyRequested()) {
                ++i;
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->onEnableSent_) Safely(*b, "OnDisable", [&] { b->OnDisable(); });
                if (b->awoken_) Safely(*b, "OnDestroy", [&] { b->OnDestroy(); });
                // Nulled rather than erased, so the positions of the other behaviours stay put
                // until Compact.
                std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
                needsCompact_ = true;
            }
            registry_.Removed(*c);
            for (auto& s : systems_) s->OnComponentRemoved(*c);
            // Erasing moves the next component into slot i, so i is not advanced. The registry and
            // the systems were told first, while the component was still alive.
            comps.erase(comps.begin() + static_cast<long>(i));
        }
    }
}

// Takes children before their parent, last child first; each detaches itself below, which is what
// makes the childCount loop end.
void Engine::DestroyNow(GameObject& object) {
    object.destroyRequested_ = true;
    while (object.childCount() > 0) DestroyNow(*object.GetChild(object.childCount() - 1));
    for (size_t i = 0; i < object.components_.size(); ++i) {  // OnDestroy may add parts
        Component* c = object.components_[i].get();
        c->destroyRequested_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->onEnableSent_) Safely(*b, "OnDisable", [&] { b->OnDisable(); });
            if (b->awoken_) Safely(*b, "OnDestroy", [&] { b->OnDestroy(); });
            std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        }
        registry_.Removed(*c);
        for (auto& s : systems_) s->OnComponentRemoved(*c);
    }
    object.transform().DetachFromParent();
    std::replace(objects_.begin(), objects_.end(), &object, static_cast<GameObject*>(nullptr));
    needsCompact_ = true;
    // Frees the object, so it must come last: the reference is dangling afterwards.
    owned_.erase(&object);
}

void Engine::FinishLoad() {
    // The request is cleared before any callback or builder runs, so a LoadScene made by one of
    // them is kept for a later load instead of being wiped.
    std::string name = std::exchange(sceneToLoad_, {});
    for (GameObject* root : Roots()) {
        if (root->sceneSerial_ != kDontDestroySerial) DestroyNow(*root);
    }
    Compact();
    // Set before the builder runs, since new root objects take their serial from activeScene_.
    // Loading the same scene again still gives a new serial.
    activeScene_ = Scene{name, ++sceneSerial_};
    scenes_.at(name)(*this);
}

// Shifts the entries of both lists, so it must not run inside a loop that indexes them.
void Engine::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
}

void Engine::Frame(double unscaledSeconds) {
    // Advanced first, so the whole frame sees one time: at scale 1, a sixtieth of a second adds
    // 1,000 ticks, and a destroy delayed by 1 s during Update happens 60 such frames later.
    clock_.Advance(unscaledSeconds);
    for (auto& s : systems_) s->BeforeUpdate(*this);
    StartPending();
    UpdateAll();
    RunScheduled();
    ProcessDestroys();
    if (!sceneToLoad_.empty()) FinishLoad();
    Compact();
}

void Engine::SendApplicationPause(bool paused) {
    // Walks a copy, because a handler may add behaviours and reallocate the original list.
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_)) {
        if (b && b->awoken_ && b->isActiveAndEnabled()) Safely(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

void Engine::SendApplicationQuit() {
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_)) {
        if (b && b->awoken_ && b->isActiveAndEnabled()) Safely(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    }
}

}  // namespace engine
