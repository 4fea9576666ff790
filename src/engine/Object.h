#pragma once
#include <memory>

namespace engine {

// Base of everything a scene owns. Handles watch the life token, so a destroyed object is
// detected by whoever kept a handle to it, and never dereferenced.
class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *token_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<Object*> LifeToken() const { return token_; }
    // True from the moment Destroy was asked for; the object itself goes at the end of the frame.
    bool DestroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    std::shared_ptr<Object*> token_;
    bool destroyRequested_ = false;
};

}  // namespace engine
