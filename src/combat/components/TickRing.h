#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vg {

struct ElementalTickDamage {
    int damage = 0;
    bool isCritical = false;
    int retriggerBulletDamage = 0; ///< Above 0, the status applies itself again with a hit this strong.
};

inline constexpr int MaxPendingTicks = 128;

/// Arrays of `MaxPendingTicks` ticks, lent to the statuses that burn and poison. The pool is filled once, at first use,
/// so that starting, stacking and ending a status allocates nothing in a fight; when it runs dry a rent allocates. It
/// serves the thread that runs the fights.
class ElementalTickPool final {
public:
    static constexpr std::size_t ArraySize = MaxPendingTicks;
    static constexpr std::size_t InitialCapacity = 1024;

    static ElementalTickPool& Instance();

    explicit ElementalTickPool(std::size_t capacity);
    ElementalTickPool(const ElementalTickPool&) = delete;
    ElementalTickPool& operator=(const ElementalTickPool&) = delete;

    /// Every tick of it is zero.
    [[nodiscard]] ElementalTickDamage* Rent();
    /// Clears all of it; null is let be.
    void Return(ElementalTickDamage* ticks);
    [[nodiscard]] std::size_t Available() const { return _free.size(); }

private:
    /// It owns every array it has made, lent or not: each must be back before the pool goes.
    std::unique_ptr<ElementalTickDamage[]> _prepared;
    std::vector<std::unique_ptr<ElementalTickDamage[]>> _madeWhenDry;
    std::vector<ElementalTickDamage*> _free;
};

/// The ticks still to land, the next one first, in an array rented from the pool for as long as any is kept.
class TickRing final {
public:
    TickRing() = default;
    TickRing(const TickRing& other);
    TickRing(TickRing&& other) noexcept;
    TickRing& operator=(TickRing other) noexcept;
    ~TickRing();

    [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(_total - _head); }
    [[nodiscard]] bool empty() const { return _head == _total; }
    ElementalTickDamage& operator[](std::size_t index) { return _ticks[_head + static_cast<int>(index)]; }
    const ElementalTickDamage& operator[](std::size_t index) const { return _ticks[_head + static_cast<int>(index)]; }
    ElementalTickDamage& front() { return _ticks[_head]; }
    const ElementalTickDamage& front() const { return _ticks[_head]; }
    ElementalTickDamage* begin() { return _ticks + _head; }
    ElementalTickDamage* end() { return _ticks + _total; }
    const ElementalTickDamage* begin() const { return _ticks + _head; }
    const ElementalTickDamage* end() const { return _ticks + _total; }

    /// The next tick has landed.
    void pop_front() { ++_head; }
    /// To at most `MaxPendingTicks`; new ticks are zero. When the array's end is in the way, the pending ticks move to
    /// its front first.
    void resize(std::size_t count);

private:
    ElementalTickDamage* _ticks = nullptr;
    int _head = 0;
    int _total = 0;
};

} // namespace vg
