#pragma once

#include "base/Lifetime.h"
#include "base/Subscription.h"

#include <string_view>
#include <vector>

namespace vg {

class Node;
class RewardFactory;
class RewardItemView;
class Router;
class Stage;
class TooltipBubble;
class UiSystem;
struct ShowInfoTooltipCommand;
struct ShowRewardInfoTooltipCommand;
struct ShowRewardTooltipCommand;

/// Answers the tooltip commands, above every popup. A bubble of tiles and a bubble of text may be open at once.
class RewardTooltipController final {
public:
    struct Deps {
        Router& router;
        Stage& stage;
        const RewardFactory& factory;
        const UiSystem& ui;
    };
    explicit RewardTooltipController(Deps deps);

    /// Each closes its own tooltip, the other stays; nothing when it is not open. The taps behind them call these.
    void HideRewardTooltip();
    void HideInfoTooltip();

private:
    void OnShowRewardTooltip(const ShowRewardTooltipCommand& command);
    void OnShowRewardInfoTooltip(const ShowRewardInfoTooltipCommand& command);
    void OnShowInfoTooltip(const ShowInfoTooltipCommand& command);
    TooltipBubble& Bubble(std::string_view name);

    Deps _deps;
    Handle<Node> _overlay;
    /// Made with the overlay and used again by every reward tooltip.
    std::vector<RewardItemView*> _tilePool;
    Subscriptions _routes;
    Subscriptions _blockers;
};

} // namespace vg
