#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/common/Entries.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One completed purchase in the player's history.
struct IapPurchaseRecord {
    std::string productId;
    std::string transactionId;
    std::int64_t timestampUtc = 0;
};
BOOST_DESCRIBE_STRUCT(IapPurchaseRecord, (), (productId, transactionId, timestampUtc))

/// A purchase that is recorded, and that some features have not delivered yet.
struct PendingDelivery {
    std::string productId;
    std::string transactionId;
    std::vector<std::string> listeners; ///< The names of the features that still owe it.
};
BOOST_DESCRIBE_STRUCT(PendingDelivery, (), (productId, transactionId, listeners))
VG_DESCRIBE_RANGES(PendingDelivery, {"listeners", 0, ValueRanges::Holdings})

struct IapData {
    int dataVersion = 1;
    std::vector<IapPurchaseRecord> purchaseHistory; ///< Oldest first.
    std::vector<PendingDelivery> pendingDeliveries;
};
BOOST_DESCRIBE_STRUCT(IapData, (), (dataVersion, purchaseHistory, pendingDeliveries))
VG_DESCRIBE_RANGES(IapData, {"purchaseHistory", 0, ValueRanges::Holdings},
                   {"pendingDeliveries", 0, ValueRanges::Holdings})

/// Every store purchase that has been delivered, and what of it is still owed.
class IapDataRepo final : public DataRepo<IapData> {
public:
    using DataRepo::DataRepo;

    void RecordPurchase(std::string productId, std::string transactionId, std::int64_t timestampUtc) {
        _runtimeData.purchaseHistory.push_back({std::move(productId), std::move(transactionId), timestampUtc});
        Commit();
    }

    /// Forgets every purchase of the product.
    void RemovePurchase(std::string_view productId) {
        std::erase_if(_runtimeData.purchaseHistory, [id = std::string(productId)](const IapPurchaseRecord& record) {
            return record.productId == id;
        });
        Commit();
    }

    /// The oldest purchase of the product.
    std::optional<IapPurchaseRecord> GetPurchaseRecord(std::string_view productId) const {
        return CopyEntry(_runtimeData.purchaseHistory, &IapPurchaseRecord::productId, productId);
    }
    bool IsProductPurchased(std::string_view productId) const {
        return FindEntry(_runtimeData.purchaseHistory, &IapPurchaseRecord::productId, productId) != nullptr;
    }

    const std::vector<IapPurchaseRecord>& GetPurchaseHistory() const { return _runtimeData.purchaseHistory; }
    int GetPurchaseCount() const { return static_cast<int>(_runtimeData.purchaseHistory.size()); }
    bool IsPurchaser() const { return GetPurchaseCount() > 0; }

    const std::vector<PendingDelivery>& GetPendingDeliveries() const { return _runtimeData.pendingDeliveries; }
    void AddPendingDelivery(PendingDelivery delivery) {
        _runtimeData.pendingDeliveries.push_back(std::move(delivery));
        Commit();
    }
    /// The feature has delivered the purchase; once none owes it, it is no longer pending.
    void MarkDelivered(std::string_view transactionId, std::string_view listener);

private:
    bool MendDamage() override;
    /// A purchase can't have been made later than now: one stamped while the game held a time that it has since let
    /// go of was made now, so that what counts days from it (a starter pack's) counts them again.
    bool PullBackTimes(DateTime now) override {
        bool moved = false;
        for (IapPurchaseRecord& record : _runtimeData.purchaseHistory) moved |= PullBack(record.timestampUtc, now);
        return moved;
    }
};

} // namespace vg
