#pragma once

#include "base/container/Handler.h"
#include "core/enums/PassTiers.h"

namespace vg {

class BasicRewardHandler;
class IapService;
class InventoryDataRepo;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class Router;
class VeilgateBountyDataRepo;
class VeilgateBountyPopup;
class VeilgateBountyService;
struct VeilgateBountyPopupData;

/// One visit to the bounty pass. The popup follows every change of the pass and of the inventory while it is open.
class VeilgateBountyHandler final : public Handler {
public:
    static constexpr std::string_view Tier1Sku = "vg_bounty_1";
    static constexpr std::string_view Tier2Sku = "vg_bounty_2";

    struct Deps {
        PopupLoader& popups;
        VeilgateBountyService& bounty;
        VeilgateBountyDataRepo& data;
        InventoryDataRepo& inventory;
        const RewardFactory& factory;
        const RewardDisplayService& display;
        IapService& store;
        Factory<BasicRewardHandler> rewards;
        Router& router;
    };
    explicit VeilgateBountyHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed.
    Task<> Execute();

private:
    VeilgateBountyPopupData BuildPopupData();
    void Refresh();
    Task<> HandleClaim(VeilgateBountyTier tier, int step);
    Task<> HandleClaimAll();
    void HandleBuy(VeilgateBountyTier tier);

    Deps _deps;
    VeilgateBountyPopup* _popup = nullptr;
    bool _isOpen = false;
    /// From a claim until its rewards have been shown.
    bool _isProcessing = false;
};

} // namespace vg
