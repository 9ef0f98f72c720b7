#pragma once

#include "shop/chests/ChestService.h"
#include "shop/screen/ChestAnimationResolver.h"
#include "shop/screen/PriceTag.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class Animator;
struct RarityPalette;
class RewardDisplayService;
class Router;
class SheetDatabaseSo;

/// One opening, as the reveal shows it.
struct ChestSession {
    ChestService::Results results;
    /// The closed chest; the open one's sprite has "_open" added.
    std::string chestSprite;
    ChestColorType chestColor = ChestColorType::Rare;
    /// The price of opening again. Without one there is no such button.
    std::optional<PriceTag> openMorePrice;
    /// Gray otherwise; a tap then says what is missing.
    bool canOpenMore = true;
    std::function<void()> openMore;
};

/// Bursts a chest open for each prize, sums up several, and offers to open more.
class ShopChestAnimationView final : public PopupBase<ChestSession> {
public:
    static constexpr PopupKey Key = "Popup_ChestReveal";

    struct Deps {
        const RewardDisplayService& display;
        const RarityPalette& palette;
        const SheetDatabaseSo& sheets;
        Router& router;
    };
    ShopChestAnimationView(Node& node, Deps deps);

    /// While the last opening is still on show, the next is shortened.
    void ShowResults(ChestSession session);

private:
    void OnShow(const ChestSession&) override { Begin(false); }
    void OnHide() override { _reveal = {}; }

    void Begin(bool isRepeat);
    Task<> RevealOneByOne(bool isRepeat);
    /// The prize's opening; all but the last of several then rest open under it.
    Task<> RevealPrize(ChestOpenResult result, bool restsOpen);
    ChestAnimationNames ClipsOf(const ChestOpenResult& result) const;
    Task<> RevealSummary();
    Task<> WaitForTap();
    void OnTapped();
    void SetupPrize(const ChestOpenResult& result);
    void SignalFirstRevealComplete();
    void ShowResultActions();

    Deps _deps;
    Animator& _animator;
    Node& _single = Find("single");
    Node& _summary = Find("summary");
    Node& _skipButton = Find("skipButton");
    Node& _actions = Find("actions");
    Animator& _summaryClips;
    /// The opening on show, which a tap hurries to its end.
    std::string_view _opening;
    bool _tapQueued = false;
    bool _firstRevealSignaled = false;
    Task<> _reveal;
};

} // namespace vg
