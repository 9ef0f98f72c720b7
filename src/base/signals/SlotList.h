#pragma once

#include "base/Subscription.h"

namespace vg::detail {

/// The listeners of one signal or message type, in the order they subscribed. A copy starts with none.
class SlotList final {
public:
    SlotList() = default;
    SlotList(const SlotList&) {}
    SlotList& operator=(const SlotList&) { return *this; }
    ~SlotList();

    Subscription Add(std::shared_ptr<Slot> slot);
    bool IsEmpty() const;

    /// Visits those that were subscribed at the start and still are at their turn. A failure is logged. The visitor
    /// may do anything, including destroy this list.
    template <class Visitor> void Visit(const Visitor& visitor) const {
        if (_slots.empty()) return;
        Visit([](const void* context, Slot& slot) { (*static_cast<const Visitor*>(context))(slot); }, &visitor);
    }

private:
    void Visit(void (*visit)(const void*, Slot&), const void* context) const;

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace vg::detail
