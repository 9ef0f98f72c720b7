#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vg {

/// Things that each wait out a delay of their own.
template <class T> class DelayQueue final {
public:
    void Add(T item, float delay) { _waiting.push_back({std::move(item), delay}); }
    void Clear() { _waiting.clear(); }

    /// Hands `act` those whose time has come, the newest first. What `act` adds waits for the next call.
    void Advance(float deltaTime, auto act) {
        for (std::size_t index = _waiting.size(); index-- > 0;) {
            _waiting[index].remainingDelay -= deltaTime;
            if (_waiting[index].remainingDelay > 0) continue;
            const T item = std::move(_waiting[index].item);
            _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(index));
            act(item);
        }
    }

private:
    struct Waiting {
        T item;
        float remainingDelay = 0;
    };

    std::vector<Waiting> _waiting;
};

} // namespace vg
