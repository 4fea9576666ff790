#pragma once
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace engine {

// Base of a scene controller reached from anywhere: Instance() returns the cached one, or finds
// and caches the first active T of the loaded scenes when none is cached or it was destroyed.
// It never creates one, and returns null when there is none.
template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() {
        if (T* cached = Cache().Get()) return cached;
        T* found = Engine::HasCurrent() ? Engine::Current().FindObjectOfType<T>() : nullptr;
        Cache() = Handle<T>(found);
        return found;
    }

private:
    static Handle<T>& Cache() {
        static Handle<T> cache;
        return cache;
    }
};

}  // namespace engine
