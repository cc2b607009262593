#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of everything a scene owns. Non-copyable: identity is the handle.
class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    virtual ~Object() { handle_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    // True from destroy() until the end of the frame, when the object goes.
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    std::shared_ptr<ObjectHandle> handle_;
    bool destroyPending_ = false;
};

// Removes an object at the end of this frame, or after delay seconds of game time.
void destroy(Object* object, float delay = 0.f);
inline void destroy(Object& object, float delay = 0.f) { destroy(&object, delay); }

} // namespace engine
