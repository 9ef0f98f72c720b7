#pragma once

#include "base/signals/SlotList.h"

#include <functional>

namespace vg {

/// An event of one object. Listeners run inside `Emit`, take either all its arguments or none, and may subscribe,
/// unsubscribe or destroy the signal meanwhile. A listener's failure is logged and goes no further.
template <class... Args> class Signal final {
public:
    template <class Listener> Subscription Subscribe(Listener listener) const {
        auto slot = std::make_shared<Slot>();
        slot->listener = [listener = std::move(listener)](const Args&... args) mutable {
            detail::CallWithOptional(listener, args...);
        };
        return _slots.Add(std::move(slot));
    }
    Subscription Subscribe(auto* object, auto method) const { return Subscribe(detail::BindMethod(object, method)); }

    void Emit(const Args&... args) {
        _slots.Visit([&](detail::Slot& slot) { static_cast<Slot&>(slot).listener(args...); });
    }

    bool HasListeners() const { return !_slots.IsEmpty(); }

private:
    struct Slot final : detail::Slot {
        std::function<void(const Args&...)> listener;
    };

    // Listening doesn't change the object that owns the signal, so a const reference is enough for it.
    mutable detail::SlotList _slots;
};

} // namespace vg
