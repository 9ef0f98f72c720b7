#pragma once

#include "base/container/Handler.h"
#include "liveops/wheel/ItemWheelMilestoneRow.h"
#include "liveops/wheel/ItemWheelPopup.h"
#include "meta/model/rewards/Reward.h"

#include <memory>
#include <vector>

namespace vg {

class BasicRewardHandler;
class ItemWheelAnalytics;
class ItemWheelChipPurchaseHandler;
class ItemWheelDataRepo;
class ItemWheelLiveopsService;
class ItemWheelMilestoneService;
class ItemWheelQuestService;
class ItemWheelService;
class ItemWheelTaskList;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class Router;
struct EventTaskPopupData;
struct ItemWheelThemeRegistry;

/// What the wheel remembers for the rest of the run: whether the player skips the spins' animation.
struct ItemWheelSessionSettings {
    bool skipAnimation = false;
};

/// One visit to the prize wheel: it pays spins through the rules, plays what they landed on, holds the milestone
/// row back to the spins that have been shown, and runs the chips, the tasks and the info from its popup. The rules
/// have paid before the wheel turns, so a visit that the end of the event or a close cuts short loses nothing.
class ItemWheelHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ItemWheelLiveopsService& feature;
        ItemWheelService& wheel;
        ItemWheelMilestoneService& milestones;
        ItemWheelQuestService& quests;
        ItemWheelDataRepo& data;
        const RewardFactory& rewardFactory;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        Factory<ItemWheelChipPurchaseHandler> chips;
        Factory<ItemWheelTaskList> taskList;
        const ItemWheelAnalytics& analytics;
        const ItemWheelThemeRegistry& themes;
        ItemWheelSessionSettings& session;
        Router& router;
    };
    explicit ItemWheelHandler(Deps deps);
    ~ItemWheelHandler() override;

    /// Shows the wheel until it is closed; at once when there is no wheel to show.
    Task<> Execute();

    /// The row as the player has seen it: while a batch turns, only its spins that have been shown count.
    ItemWheelMilestoneRowData BuildMilestoneRowData() const;

private:
    ItemWheelPopupData BuildPopupData();
    void HandleDataChanged();
    Task<> HandleSpin(ItemWheelSpinType type);
    void HandleSpinCompleted();
    Task<> HandleAllSpinsCompleted();
    Task<> HandleMilestoneClaim(int stepIndex);
    void HandleSlot(int slot, Vec2 screen);
    Task<> HandleGetChips();
    Task<> HandleInfo();
    void HandleEventEnded();
    void RefreshRow();
    void CloseSidePopups();

    Deps _deps;
    std::unique_ptr<ItemWheelTaskList> _taskList;
    ItemWheelPopup* _popup = nullptr;
    Popup* _infoPopup = nullptr;
    std::vector<Reward> _slotRewards;
    std::vector<Reward> _pendingRewards;
    std::vector<Popup*> _sidePopups;
    bool _closingAll = false;
    bool _buying = false;

    // While a batch turns, the row counts from the spins before it.
    bool _stageActive = false;
    int _stageBaseline = 0;
    int _stagePending = 0;
    int _stageRevealed = 0;
};

} // namespace vg
