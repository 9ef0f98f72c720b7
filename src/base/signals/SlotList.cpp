/*
 * Keeps weak references to slots, while the Subscription that Add returns holds the shared one.
 * Dropped slots are therefore skipped by Visit and erased at the next Add.
 */
#include "base/signals/SlotList.h"

#include "base/containers/SmallVector.h"
#include "base/log/GameLogger.h"

#include <algorithm>

namespace vg::detail {

SlotList::~SlotList() {
    for (const auto& entry : _slots)
        if (const auto slot = entry.lock()) slot->connected = false;
}

Subscription SlotList::Add(std::shared_ptr<Slot> slot) {
    std::erase_if(_slots, [](const auto& entry) { return entry.expired(); });
    _slots.push_back(slot);
    return Subscription(std::move(slot));
}

bool SlotList::IsEmpty() const {
    return std::ranges::none_of(_slots, [](const auto& entry) {
        const auto slot = entry.lock();
        return slot && slot->IsLive();
    });
}

void SlotList::Visit(void (*visit)(const void*, Slot&), const void* context) const {
    // The copy lets a visitor add slots or destroy the list; from here on, no member is touched.
    const SmallVector<std::weak_ptr<Slot>, 16> snapshot(_slots.begin(), _slots.end());
    for (const auto& entry : snapshot)
        if (const auto slot = entry.lock(); slot && slot->IsLive()) RunLogged("EVENT", [&] { visit(context, *slot); });
}

} // namespace vg::detail
