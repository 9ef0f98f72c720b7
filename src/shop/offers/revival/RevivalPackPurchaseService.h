#pragma once

#include "base/containers/StringMap.h"
#include "shop/offers/RevivalOffers.h"
#include "shop/store/IapService.h"

namespace vg {

class IapService;
class RevivalDataRepo;
class RewardGrantService;
class TaskScope;
struct RevivalPackConfig;

/// Revival coins for money, offered when a fallen hero can no longer revive with an advert. The pack grows with the
/// number that the player has bought.
class RevivalPackPurchaseService final : public IRevivalPackProvider, public IBootstrapConfigurationCompleted {
public:
    static constexpr std::string_view Skus[] = {"vg_revival", "vg_revival_2", "vg_revival_3"};

    struct Deps {
        IapService& store;
        const RevivalDataRepo& revivals;
        TaskScope& tasks;
    };
    explicit RevivalPackPurchaseService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    bool IsEnabled() const override;
    int MinLevel() const override;
    int CoinRewardAmount() const override;
    std::string GetPrice() const override;
    Future<bool> Purchase() override;

    /// 1, 2 or 3.
    [[nodiscard]] int GetActiveTier() const;
    [[nodiscard]] std::string_view GetActiveSku() const { return Skus[GetActiveTier() - 1]; }

private:
    static Task<bool> Buy(Future<PurchaseResult> purchase);

    Deps _deps;
    const RevivalPackConfig* _config = nullptr;
};

/// Grants the coins of a bought pack, by the pack that was bought rather than the one on offer now.
class RevivalPackPurchaseListener final : public IPurchaseListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        RevivalDataRepo& revivals;
        RewardGrantService& grants;
    };
    explicit RevivalPackPurchaseListener(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    std::string_view PurchaseListenerName() const override { return "revival_packs"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    const RevivalPackConfig* _config = nullptr;
};

} // namespace vg
