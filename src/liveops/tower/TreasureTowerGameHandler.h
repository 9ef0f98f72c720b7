#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "liveops/tower/TreasureTowerRun.h"
#include "liveops/tower/TreasureTowerStates.h"

#include <optional>

namespace vg {

class BasicRewardHandler;
class HeaderOverlay;
class InventoryDataRepo;
class PopupLoader;
class Random;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
class TreasureTowerAnalytics;
class TreasureTowerGamePopup;
class TreasureTowerInsufficientCurrencyHandler;
struct TreasureTowerGamePopupData;
struct TreasureTowerViewConfigSo;

/// One climb of the tower, from the ticket spent to the claim or the leave. It keeps the run, lays out each floor,
/// and hands the popup's taps to the state in force; the states play the run.
class TreasureTowerGameHandler final : public Handler {
public:
    static constexpr int ProtectionCountOnRevive = 2;

    struct Deps {
        PopupLoader& popups;
        TreasureTowerService& tower;
        const RewardFactory& factory;
        const RewardDisplayService& display;
        RewardGrantService& grants;
        InventoryDataRepo& inventory;
        TreasureTowerAnalytics& analytics;
        const TreasureTowerViewConfigSo& viewConfig;
        HeaderOverlay& header;
        /// The game's own generator, which the driver seeds: it opens the crate after a revive.
        Random& random;
        Factory<TreasureTowerInsufficientCurrencyHandler> shortfall;
        Factory<BasicRewardHandler> rewards;
        Router& router;
    };
    explicit TreasureTowerGameHandler(Deps deps);
    ~TreasureTowerGameHandler() override;

    /// Completes when the run has ended, by a claim or a leave.
    Task<> Execute();

    // For the states.
    TreasureTowerGameStateData& GameState() { return _gameState; }
    TreasureTowerGamePopup& Popup() { return *_popup; }
    TreasureTowerService& Service() { return _deps.tower; }
    const TreasureTowerViewConfigSo& ViewConfig() const { return _deps.viewConfig; }
    int Gems() const;
    bool IsRunOver() const { return _isOver; }

    /// Leaves the state in force and enters `next`, which may be the caller's own successor.
    void SetState(TreasureTowerState next);

    TreasureTowerState AdvanceAndBuildNextState();
    TreasureTowerState BuildChooseStateForCurrentFloor();
    TreasureTowerState BuildPostRewardState(int selectedIndex);
    bool IsLastFloor() const;
    std::string GetCurrentRoomType() const;

    void RegisterClaimed(int index);
    void RegisterFailed(int failedCardIndex);
    void RevealAllCards();
    void DisableFailCard();
    /// Whether a face-up crate shows its goblin, in the run's record and on the popup.
    void SetCardGoblinActive(int index, bool active);
    int PickRandomEnabledCardIndex();
    TreasureTowerGameCardStateData* FindCardState(int cardIndex);
    bool HasPurchasableCardsRemaining() const;
    void GrantProtection() { _gameState.protectionCount = ProtectionCountOnRevive; }
    void ConsumeProtection() { --_gameState.protectionCount; }

    void SetSelectCardActive(bool active) { _gameState.selectCardActive = active; }
    void SetContinueActive(bool active);
    void SetClaimActive(bool active);
    void SetClaimEndActive(bool active);
    void SetLeaveActive(bool active);
    void SetReviveActive(bool active);
    void EnsureHeaderOverlay(bool open);

    void ShowInitial();
    /// Hands the popup a fresh record for an animation to read; `RefreshView` also redraws it.
    void StageView();
    void RefreshView();

    Task<> HandleClaim(bool requireConfirmation);
    Task<bool> ConfirmLeave();
    /// Ends the run with nothing paid.
    void HideAndComplete();
    Task<> ShowInsufficientCurrency(int price, std::string popupText);

    void LogUserTappedReward(int cardIndex);
    void LogUserTappedEnemy(int cardIndex);
    void LogUserBoughtExtra(int cardIndex, int gemSpent);
    void LogUserRevived(int gemSpent);
    void LogRunFailed();

private:
    void InitializeRun();
    void GenerateCardViewDataForFloor(int floorIndex);
    void AdvanceToNextFloor();
    TreasureTowerGamePopupData& BuildViewData();
    std::optional<std::string> GetNextBigLevelText(int fromIndex) const;
    Task<bool> Confirm(std::string title, std::string description, std::string confirmText);
    void EndRun();
    void RefreshButtons();
    void CopyButtons(TreasureTowerGamePopupData& data) const;

    // The popup's taps, each acted on only while its flag is on.
    void OnSelected(int index);
    void OnContinueClicked();
    void OnClaimPressed();
    void OnClaimEndPressed();
    void OnLeavePressed();
    void OnRevivePressed();
    void OnInfoClicked();
    Task<> Dispatch(Task<TreasureTowerState> operation);

    Deps _deps;
    TreasureTowerGamePopup* _popup = nullptr;
    TreasureTowerGameStateData _gameState;
    std::unique_ptr<TreasureTowerGamePopupData> _viewData;
    TreasureTowerState _currentState;
    /// States that were left; they go with the run.
    std::vector<TreasureTowerState> _pastStates;
    std::optional<TaskSource<>> _completion;
    std::optional<Guard> _headerOverlay;
    bool _isOver = false;
};

} // namespace vg
