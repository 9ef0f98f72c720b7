#pragma once

#include "engine/ecs/ComponentType.h"

#include <span>
#include <vector>

namespace vg {

/// A queue of messages of one type, as the world sees it.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void BeginUpdate() = 0;
    virtual void DropUnread() = 0;
};

/// Requests wait for their one reader. Two buffers take turns, so publishing during a read is safe.
template <class T> class RequestChannel final : public Channel {
public:
    /// Most kinds of request come a few at a time, now and then: with room for those from the start, a battle's first
    /// drop of meat or burst of rot grows no queue in the middle of the fight.
    static constexpr std::size_t FirstRoom = 8;

    RequestChannel() { Reserve(FirstRoom); }

    void Publish(T&& request) { _waiting.push_back(static_cast<T&&>(request)); }
    template <class... Parts> T& PublishInPlace(Parts&&... parts) {
        return _waiting.emplace_back(static_cast<Parts&&>(parts)...);
    }

    /// Room for `count` on both sides, so that as many as that can wait without a buffer growing.
    void Reserve(std::size_t count) {
        _waiting.reserve(count);
        _reading.reserve(count);
    }

    std::span<T> Consume() {
        _reading.clear();
        _reading.swap(_waiting);
        // The side that now waits gets the room that the other has needed, so that a new peak grows the queue in
        // one update and not once on each side.
        _waiting.reserve(_reading.capacity());
        _olderThanUpdate = 0;
        return _reading;
    }

    void BeginUpdate() override { _olderThanUpdate = static_cast<std::ptrdiff_t>(_waiting.size()); }

    void DropUnread() override {
        _waiting.erase(_waiting.begin(), _waiting.begin() + _olderThanUpdate);
        _olderThanUpdate = 0;
    }

private:
    std::vector<T> _waiting;
    std::vector<T> _reading;
    std::ptrdiff_t _olderThanUpdate = 0;
};

/// Events are collected during one update and shown to every reader during the next.
template <class T> class EventChannel final : public Channel {
public:
    void Raise(T&& event) { _next.push_back(static_cast<T&&>(event)); }
    template <class... Parts> T& RaiseInPlace(Parts&&... parts) {
        return _next.emplace_back(static_cast<Parts&&>(parts)...);
    }
    [[nodiscard]] std::span<const T> Visible() const { return _visible; }

    void BeginUpdate() override {
        _visible.clear();
        _visible.swap(_next);
    }
    void DropUnread() override {}

private:
    std::vector<T> _next;
    std::vector<T> _visible;
};

template <class C> inline const int ChannelIdOf = detail::NextChannelId();

} // namespace vg
