#pragma once
#include <memory>
#include <stdexcept>

#include "engine/Object.h"

namespace engine {

// Thrown when a handle to a destroyed object is dereferenced: a reported mistake, not a crash.
class DestroyedObjectError : public std::logic_error {
public:
    DestroyedObjectError() : std::logic_error("The object behind this handle has been destroyed.") {}
};

// A weak reference to a scene object or component.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : ptr_(target) {  // NOLINT: implicit, like assigning a reference
        if (target) token_ = static_cast<const Object*>(target)->LifeToken();
    }

    bool Alive() const {
        auto token = token_.lock();
        return ptr_ && token && *token;
    }
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const {
        if (!Alive()) throw DestroyedObjectError();
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Alive(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    void Reset() { *this = Handle(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Object*> token_;
};

}  // namespace engine
