#include "data/shop/IapDataRepo.h"

#include "data/common/Entries.h"

#include <algorithm>

namespace vg {

void IapDataRepo::MarkDelivered(std::string_view transactionId, std::string_view listener) {
    auto& pending = _runtimeData.pendingDeliveries;
    const auto delivery = std::ranges::find(pending, transactionId, &PendingDelivery::transactionId);
    if (delivery == pending.end() || std::erase(delivery->listeners, listener) == 0) return;
    if (delivery->listeners.empty()) pending.erase(delivery);
    Commit();
}

bool IapDataRepo::MendDamage() {
    // A transaction is made once: a copy of a purchase would count it again, and a copy of a delivery, or a feature
    // named twice in one, would deliver it again. The first stands for its copies.
    const auto keepFirst = [](auto&, const auto&) {};
    const std::size_t purchases =
        MergeRepeated(_runtimeData.purchaseHistory, &IapPurchaseRecord::transactionId, keepFirst);
    WarnMerged("purchaseHistory", purchases, "keeping the first");
    const std::size_t deliveries =
        MergeRepeated(_runtimeData.pendingDeliveries, &PendingDelivery::transactionId, keepFirst);
    WarnMerged("pendingDeliveries", deliveries, "keeping the first");
    std::size_t listeners = 0;
    for (PendingDelivery& delivery : _runtimeData.pendingDeliveries)
        listeners += MergeRepeated(delivery.listeners, std::identity{}, keepFirst);
    WarnMerged("pendingDeliveries' listeners", listeners, "keeping the first");
    // A delivery owed to nobody would stay in the list for good.
    const bool owedToNobody = std::erase_if(_runtimeData.pendingDeliveries, [](const PendingDelivery& delivery) {
                                  return delivery.listeners.empty();
                              }) > 0;
    return purchases > 0 || deliveries > 0 || listeners > 0 || owedToNobody;
}

} // namespace vg
