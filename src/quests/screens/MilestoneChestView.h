#pragma once

#include "base/Guard.h"
#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"
#include "quests/rules/ClaimState.h"

#include <functional>
#include <vector>

namespace vg {

/// One chest of a milestone row: the count it needs, its state and what it holds.
struct MilestoneChestViewData {
    int VisitedDaysRequired = 0; ///< Or ribbons: the count the chest needs.
    MilestoneChestState State = ClaimState::Locked;
    std::vector<RewardItemData> RewardDisplay;
    std::function<void(int required)> OnClaimRequested;
    /// The chest holds gear, first of all, and shows that piece instead of a chest. A tap on it while locked explains
    /// the piece.
    bool ShowsEquipment = false;
};

/// What a chest holds, in a bubble over it.
class ChestTooltipView final : public Behaviour {
public:
    explicit ChestTooltipView(Node& node);

    void Setup(const std::vector<RewardItemData>& rewards);
    void Toggle();
    /// Tells the others first, so that they close.
    void Show();
    void Hide() { GetNode().SetActive(false); }
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    Signal<> OnTooltipOpened;
};

/// How a chest waiting to be claimed draws the eye: its glow grows and brightens and back, and every few seconds it
/// shakes. The missions' rows keep it gentle; the seven-day challenge's chests shake harder and more often.
struct ChestMotion {
    float glowSeconds = 1;
    float glowMinScale = 0.9f;
    float glowMaxScale = 1.1f;
    float glowMinAlpha = 0.3f;
    float glowMaxAlpha = 1;
    float shakeDegrees = 5;
    float shakeSeconds = 0.3f;
    float shakeInterval = 2;
};

/// Draws one chest of a milestone row, closed, glowing to be claimed, or open; or the piece of gear that it holds. A
/// locked chest opens its tooltip, a claimable one asks to be claimed, an open one does nothing.
class MilestoneChestView final : public Behaviour {
public:
    explicit MilestoneChestView(Node& node, ChestMotion motion = {});

    void Initialize(MilestoneChestViewData data) { Refresh(std::move(data)); }
    void Refresh(MilestoneChestViewData data);
    void UpdateState(MilestoneChestState state);
    void HideTooltip() { _tooltip.Hide(); }

    Signal<> OnTooltipOpened;
    /// Raised as a tap claims the chest or explains its gear, before either: the tooltips open over the row close
    /// first, so that nothing of the row stands over what the tap opens.
    Signal<> OnActed;

private:
    void OnEnable() override { Draw(); }
    void OnDisable() override { StopAnimations(); }
    void Draw();
    void StopAnimations();
    void HandleClick();

    void Glow(Node& glow) const;

    ChestTooltipView& _tooltip;
    ChestMotion _motion;
    MilestoneChestViewData _data;
};

/// The chests of one row share a backdrop: opening one's tooltip closes the others' and brings it up, and a tap on it
/// closes them all. Added to the backdrop's node, a tap the size of the screen. While it is up, the chests stand just
/// above it, so that a tap on another chest still reaches that chest and opens its tooltip in place of the first.
class ChestTooltipBackdrop final : public Behaviour {
public:
    explicit ChestTooltipBackdrop(Node& node);

    void Watch(MilestoneChestView& chest);
    /// Every tooltip and the backdrop.
    void HideAllTooltips();
    /// Every tooltip, leaving the backdrop as it is.
    void HideAllTooltipsExternal();

private:
    void Show();

    std::vector<MilestoneChestView*> _chests;
    std::vector<Guard> _chestsAbove;
};

} // namespace vg
