#pragma once

#include <string_view>

namespace vg {

enum class EquipmentRarity;

/// Whether a purchase took real money or came from a test store.
enum class PurchaseEnvironment { Production, Sandbox };

/// Reports the few events that mark a player's value. It never fails its caller.
class IAttributionService {
public:
    using Text = std::string_view;

    virtual ~IAttributionService() = default;

    virtual void LogPurchase(Text sku, Text currency, float amount, Text transactionId,
                             PurchaseEnvironment environment) = 0;
    virtual void LogAdView(Text adUnitId, Text networkName) = 0;
    virtual void LogAdRevenue(Text adUnitId, Text networkName, Text source, double valueMicros, Text currencyCode,
                              Text adType) = 0;
    virtual void LogEvoIndex10Unlock() = 0;
    /// Call at every equip: only the first of each quality is sent.
    virtual void LogFirstEquip(EquipmentRarity rarity) = 0;
    virtual void LogTutorialCompletion() = 0;
};

/// The one such event that a battle reports.
class IAttributionGameService {
public:
    virtual ~IAttributionGameService() = default;
    virtual void LogChapterComplete(int chapter) = 0;
};

} // namespace vg
