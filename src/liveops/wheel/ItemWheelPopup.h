#pragma once

#include "base/Guard.h"
#include "engine/tween/Tween.h"
#include "liveops/events/EventCountdown.h"
#include "liveops/events/EventTimeStatus.h"
#include "liveops/wheel/ItemWheelMilestoneRow.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class ItemWheelRenderer;
struct ItemWheelTheme;
struct PointerEvent;

enum class ItemWheelSpinType { SingleSpin, TenSpin };

struct ItemWheelPopupData {
    /// One a slot, in order; none for a piece or a rune that the tables don't know, whose slot shows nothing.
    std::vector<std::optional<RewardItemData>> slots;
    int currencyAmount = 0;
    int spinCost = 1;
    int spinMultipleCost = 9;
    std::function<EventTimeStatus()> getTimeRemaining{};
    const ItemWheelTheme* theme = nullptr;
    std::string title;
    bool skipAnimation = false;
    std::function<void(ItemWheelSpinType)> onSpin{};
    std::function<void()> onSpinCompleted{};
    std::function<void()> onAllSpinsCompleted{};
    std::function<void(int slot, Vec2 screen)> onSlot{};
    std::function<void(int stepIndex)> onMilestone{};
    std::function<void(bool skip)> onSkipToggled{};
    std::function<void()> onGetChips{};
    std::function<void()> onQuests{};
    std::function<void()> onInfo{};
};

/// The prize wheel's popup: it holds no rules, and plays on its wheel what the wheel's flow gives it.
class ItemWheelPopup final : public PopupBase<ItemWheelPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ItemWheel";

    explicit ItemWheelPopup(Node& node);

    ItemWheelRenderer& Renderer() const { return _renderer; }

    void RefreshCurrency(int chips, int spinCost, int spinMultipleCost);
    void SetQuestNotification(bool visible);
    void ShowMilestones(const ItemWheelMilestoneRowData& row);
    /// Plays a paid batch; a tap anywhere shows its last slot at once.
    void PlaySpin(std::vector<int> slots);

private:
    void OnShow(const ItemWheelPopupData& data) override;
    void OnHide() override;
    /// Switched off from outside, it is hidden all the same.
    void OnDeactivated() override { _header.Release(); }
    void OnUpdate() override;
    void OnWheelClicked(const PointerEvent& event);
    void OnAllSpinsShown();
    void ShowTapToContinue(bool on);
    void ToggleSkip();
    void PopIn();
    void TapChest(int stepIndex);
    void HideTooltips();

    ItemWheelRenderer& _renderer;
    std::vector<Handle<Node>> _chests;
    std::vector<EventMilestoneState> _chestStates;
    Tween _tapTextPulse;
    Tween _popIn;
    Guard _header;
    bool _skip = false;
    EventCountdown _countdown{"Common/EventEndsIn_3"};
};

} // namespace vg
