#include "data/shop/IapDataRepo.h"

#include <algorithm>

namespace vg {

void IapDataRepo::MarkDelivered(std::string_view transactionId, std::string_view listener) {
    auto& pending = _runtimeData.pendingDeliveries;
    const auto delivery = std::ranges::find(pending, transactionId, &PendingDelivery::transactionId);
    if (delivery == pending.end() || std::erase(delivery->listeners, listener) == 0) return;
    if (delivery->listeners.empty()) pending.erase(delivery);
    Commit();
}

// A delivery owed to nobody would stay in the list for good.
bool IapDataRepo::MendDamage() {
    return std::erase_if(_runtimeData.pendingDeliveries,
                         [](const PendingDelivery& delivery) { return delivery.listeners.empty(); }) > 0;
}

} // namespace vg
