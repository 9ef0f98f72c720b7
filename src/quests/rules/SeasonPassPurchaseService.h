#pragma once

#include "base/Subscription.h"
#include "base/container/Resolver.h"
#include "shop/store/IapService.h"

namespace vg {

class SeasonPassService;

/// Opens the track of a bought pass for the running season. A pass bought while no season runs stays owed, and is
/// opened when the next season starts.
class SeasonPassPurchaseService final : public IPurchaseListener {
public:
    static constexpr std::string_view EpicPassSku = "vg_pass_monthly_1";
    static constexpr std::string_view LegendaryPassSku = "vg_pass_monthly_2";

    struct Deps {
        SeasonPassService& seasonPass;
        Lazy<IapService> store;
    };
    explicit SeasonPassPurchaseService(Deps deps);

    std::string_view PurchaseListenerName() const override { return "SeasonPassPurchaseService"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    Subscription _seasonStarts;
};

} // namespace vg
