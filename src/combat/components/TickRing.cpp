/*
 * Keeps a status's pending ticks in a fixed array borrowed from a shared pool. Growing a ring
 * rents its array, popping just moves the head forward, and destroying the ring returns the array,
 * zeroed for the next renter. Indices never wrap: when the tail lacks room, the pending ticks
 * slide to the front.
 */
#include "combat/components/TickRing.h"

#include <algorithm>
#include <utility>

namespace vg {

ElementalTickPool& ElementalTickPool::Instance() {
    // Never destroyed: a status may end after the last fight's world is gone.
    static ElementalTickPool* const pool = new ElementalTickPool(InitialCapacity);
    return *pool;
}

ElementalTickPool::ElementalTickPool(std::size_t capacity)
    : _prepared(std::make_unique<ElementalTickDamage[]>(capacity * ArraySize)) {
    _free.reserve(capacity);
    for (std::size_t array = 0; array < capacity; ++array) _free.push_back(&_prepared[array * ArraySize]);
}

ElementalTickDamage* ElementalTickPool::Rent() {
    // The vector may reallocate, but each array stays where it is, and joins the free list once
    // returned.
    if (_free.empty()) return _madeWhenDry.emplace_back(std::make_unique<ElementalTickDamage[]>(ArraySize)).get();
    ElementalTickDamage* const ticks = _free.back();
    _free.pop_back();
    return ticks;
}

void ElementalTickPool::Return(ElementalTickDamage* ticks) {
    if (!ticks) return;
    std::fill_n(ticks, ArraySize, ElementalTickDamage{});
    _free.push_back(ticks);
}

TickRing::TickRing(const TickRing& other) {
    if (other.empty()) return;
    _ticks = ElementalTickPool::Instance().Rent();
    _total = static_cast<int>(std::copy(other.begin(), other.end(), _ticks) - _ticks);
}

TickRing::TickRing(TickRing&& other) noexcept
    : _ticks(std::exchange(other._ticks, nullptr)),
      _head(std::exchange(other._head, 0)),
      _total(std::exchange(other._total, 0)) {}

// The old array leaves with the by-value argument, whose destructor returns it.
TickRing& TickRing::operator=(TickRing other) noexcept {
    std::swap(_ticks, other._ticks);
    std::swap(_head, other._head);
    std::swap(_total, other._total);
    return *this;
}

TickRing::~TickRing() { ElementalTickPool::Instance().Return(_ticks); }

void TickRing::resize(std::size_t count) {
    const int wanted = static_cast<int>(std::min<std::size_t>(count, MaxPendingTicks));
    const int pending = _total - _head;
    if (wanted <= pending) {
        _total = _head + wanted;
        return;
    }
    if (!_ticks) _ticks = ElementalTickPool::Instance().Rent();
    // With head 100, total 110 and 40 wanted, 140 exceeds 128, so the ten pending ticks move to
    // slots 0 to 9.
    if (_head + wanted > MaxPendingTicks) {
        std::copy(_ticks + _head, _ticks + _total, _ticks);
        _head = 0;
        _total = pending;
    }
    // Slots past the total may hold stale ticks after a shrink or a slide.
    std::fill(_ticks + _total, _ticks + _head + wanted, ElementalTickDamage{});
    _total = _head + wanted;
}

} // namespace vg
