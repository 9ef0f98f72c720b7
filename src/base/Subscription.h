#pragma once

#include "base/Lifetime.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

namespace detail {

/// One listener. Its subscription owns it; the signal or router only refers to it.
struct Slot {
    virtual ~Slot() = default;
    bool IsLive() const { return connected && !(owner && owner->IsEnded()); }

    bool connected = true;
    std::shared_ptr<const Lifetime> owner;
};

/// Calls `callback` with the arguments, or with none if it takes none.
decltype(auto) CallWithOptional(auto& callback, auto&&... args) {
    if constexpr (std::is_invocable_v<decltype(callback), decltype(args)...>)
        return callback(std::forward<decltype(args)>(args)...);
    else
        return callback();
}

template <class Object, class Method> auto BindMethod(Object* object, Method method) {
    return [object, method](auto&&... args) -> decltype((object->*method)(std::forward<decltype(args)>(args)...)) {
        return (object->*method)(std::forward<decltype(args)>(args)...);
    };
}

} // namespace detail

/// Keeps a listener subscribed. It may outlive the signal, and may be reset from inside the listener.
class [[nodiscard]] Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        auto slot = std::move(other._slot);
        Reset();
        _slot = std::move(slot);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto slot = std::move(_slot)) slot->connected = false;
    }
    bool IsLive() const { return _slot && _slot->IsLive(); }

    /// The listener also stops when `owner` ends.
    void EndWith(std::shared_ptr<const Lifetime> owner) {
        if (_slot) _slot->owner = std::move(owner);
    }

private:
    std::shared_ptr<detail::Slot> _slot;
};

using Subscriptions = std::vector<Subscription>;

} // namespace vg
