#pragma once

#include <memory>

namespace vg {

/// A flag that outlives its object, so that whatever still refers to the object can ask whether it has ended.
struct Lifetime {
    bool ended = false;
    /// Ending the parent ends this too.
    std::shared_ptr<const Lifetime> parent;

    bool IsEnded() const { return ended || (parent && parent->IsEnded()); }
};

/// A weak pointer to anything with a `GetLifetime()`: a node, a behaviour, a handler.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T& object) : _object(&object), _lifetime(object.GetLifetime()) {}
    Handle(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : nullptr) {}
    Handle(std::nullptr_t) {}

    bool IsAlive() const { return _lifetime && !_lifetime->IsEnded(); }
    explicit operator bool() const { return IsAlive(); }
    /// Null once the object has ended.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const Lifetime> _lifetime;
};

} // namespace vg
