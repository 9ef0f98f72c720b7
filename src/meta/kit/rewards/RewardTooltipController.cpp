#include "meta/kit/rewards/RewardTooltipController.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/RewardRows.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/UiSystem.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/TooltipBubble.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/rewards/RewardFactory.h"

#include <algorithm>

namespace vg {
namespace {
constexpr std::size_t MaxTiles = 10;
/// How close to a side of the screen, in its pixels, a point must be for the text to reach away from that side.
constexpr float EdgeThreshold = 200;
/// The widest that the centred text may grow where the screen has room for it, as wide as the edges' texts.
constexpr float MiddlePanelWidest = 820;
} // namespace

RewardTooltipController::RewardTooltipController(Deps deps) : _deps(deps) {
    using Self = RewardTooltipController;
    _routes.push_back(_deps.router.Subscribe<ShowRewardTooltipCommand>(this, &Self::OnShowRewardTooltip));
    _routes.push_back(_deps.router.Subscribe<ShowRewardInfoTooltipCommand>(this, &Self::OnShowRewardInfoTooltip));
    _routes.push_back(_deps.router.Subscribe<ShowInfoTooltipCommand>(this, &Self::OnShowInfoTooltip));
    // The overlay and its ten tiles are made once, before any tooltip is asked for.
    Bubble("rewardTooltip");
}

void RewardTooltipController::OnShowRewardTooltip(const ShowRewardTooltipCommand& command) {
    std::span rewards = command.rewards;
    if (rewards.empty()) return;
    if (rewards.size() > MaxTiles) {
        GameLogger::LogWarning(
            "UI",
            "[RewardTooltipController] Rewards count ({0}) exceeds pool size ({1}). Only showing first {2} items.",
            rewards.size(), MaxTiles, MaxTiles);
        rewards = rewards.first(MaxTiles);
    }
    TooltipBubble& bubble = Bubble("rewardTooltip");
    for (std::size_t i = 0; i < _tilePool.size(); ++i) {
        RewardItemView& tile = *_tilePool[i];
        tile.GetNode().SetActive(i < rewards.size());
        if (i < rewards.size()) tile.Setup(rewards[i]);
    }
    bubble.ShowAt(command.position);
}

void RewardTooltipController::OnShowRewardInfoTooltip(const ShowRewardInfoTooltipCommand& command) {
    const Reward& reward = command.reward;
    if (reward.kind == RewardKind::Equipment || reward.kind == RewardKind::Rune) return;

    // A reward that the tables don't describe is named by its kind, in both places.
    const RewardInfoEntry* info = _deps.factory.FindInfo(reward);
    if (!info) {
        const std::string kind(EnumName(reward.kind));
        return OnShowInfoTooltip({kind, kind, command.position});
    }
    OnShowInfoTooltip({Loc::Get(LocKeys::RewardName(info->id), info->name),
                       Loc::Get(LocKeys::RewardDescription(info->id), info->description), command.position});
}

void RewardTooltipController::OnShowInfoTooltip(const ShowInfoTooltipCommand& command) {
    TooltipBubble& bubble = Bubble("infoTooltip");
    // Near the right edge the text reaches leftwards, near the left one rightwards, elsewhere it is centred; the right
    // edge is looked at first.
    const float threshold = EdgeThreshold * _deps.ui.UnitsPerPixel();
    const float width = _deps.ui.ScreenSize().x;
    const bool right = command.position.x >= width - threshold;
    const bool left = !right && command.position.x <= threshold;
    Node& panel = bubble.GetNode().Find(right ? "rightInfoPanel" : left ? "leftInfoPanel" : "infoTooltipPanel");
    if (!right && !left) {
        // Centred and never slid, the middle text is as wide as the room on its nearer side lets it be.
        const Rect room = bubble.GetNode().Find("bounds").WorldRect();
        const float reach = std::min(command.position.x - room.min.x, room.max.x - command.position.x);
        LayoutItem::Of(panel).maxSize.x = std::clamp(2 * reach, LayoutItem::Of(panel).minSize.x, MiddlePanelWidest);
    }
    panel.Find<Label>("titleText").SetText(command.title);
    panel.Find<Label>("descriptionText").SetText(command.description);
    bubble.ShowAt(command.position, panel, right ? 1.f : left ? 0.f : 0.5f);
}

void RewardTooltipController::HideRewardTooltip() {
    if (Node* tooltip = _overlay ? &_overlay->Find("rewardTooltip") : nullptr; tooltip && tooltip->IsActiveSelf())
        tooltip->GetOrAdd<TooltipBubble>().Hide();
}

void RewardTooltipController::HideInfoTooltip() {
    if (Node* tooltip = _overlay ? &_overlay->Find("infoTooltip") : nullptr; tooltip && tooltip->IsActiveSelf())
        tooltip->GetOrAdd<TooltipBubble>().Hide();
}

TooltipBubble& RewardTooltipController::Bubble(std::string_view name) {
    if (!_overlay) {
        _overlay = _deps.stage.PersistentScene().Root().Instantiate("rewards/tooltips");
        Node& tiles = _overlay->Find("rewardTooltip").Find("tiles");
        _tilePool.clear();
        for (std::size_t i = 0; i < MaxTiles; ++i) {
            Node& tile = tiles.Instantiate("kit/reward-tile");
            tile.SetActive(false);
            _tilePool.push_back(&tile.Add<RewardItemView>());
        }
        _blockers.clear();
        _blockers.push_back(_overlay->Find("rewardTooltip")
                                .Get<Button>()
                                .OnClick.Subscribe(this, &RewardTooltipController::HideRewardTooltip));
        _blockers.push_back(_overlay->Find("infoTooltip")
                                .Get<Button>()
                                .OnClick.Subscribe(this, &RewardTooltipController::HideInfoTooltip));
    }
    return _overlay->Find(name).GetOrAdd<TooltipBubble>();
}

} // namespace vg
