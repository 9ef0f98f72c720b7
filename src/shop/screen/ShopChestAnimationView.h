#pragma once

#include "shop/chests/ChestService.h"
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
    Task<> RevealPrize(ChestOpenResult result);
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
    bool _isOpening = false;
    bool _tapQueued = false;
    bool _firstRevealSignaled = false;
    Task<> _reveal;
};

} // namespace vg
