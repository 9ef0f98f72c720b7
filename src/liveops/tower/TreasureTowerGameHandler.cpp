/*
 * Plays one run of the tower, from the first floor to the claim or the leave. Execute sets up the
 * run, enters the start state and waits for a completion that EndRun sets. Taps other than claim
 * and info reach the state in force through Dispatch, and the state answers with its successor,
 * which SetState enters. _gameState holds the truth of the run; BuildViewData copies it into
 * _viewData and the popup copies that again, so a change has to be handed over before it can show.
 * Once _isOver is set, state changes and button updates are ignored.
 */
#include "liveops/tower/TreasureTowerGameHandler.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "core/enums/SoundIds.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/QuestMessages.h"
#include "core/text/Loc.h"
#include "data/player/InventoryDataRepo.h"
#include "liveops/tower/TreasureTowerAnalytics.h"
#include "liveops/tower/TreasureTowerGamePopup.h"
#include "liveops/tower/TreasureTowerInfoPopup.h"
#include "liveops/tower/TreasureTowerInsufficientCurrencyHandler.h"
#include "liveops/tower/TreasureTowerRewardSources.h"
#include "liveops/tower/TreasureTowerSounds.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "TREASURE_TOWER";

} // namespace

TreasureTowerGameHandler::TreasureTowerGameHandler(Deps deps) : _deps(deps) {}

// Defined here, where TreasureTowerGamePopupData is a complete type; the header only
// forward-declares it, and the unique_ptr that holds it couldn't delete it there.
TreasureTowerGameHandler::~TreasureTowerGameHandler() = default;

Task<> TreasureTowerGameHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<TreasureTowerGamePopup>();
    if (!_popup) co_return;
    _deps.router.Publish(PlayFeatureMusicEvent{TreasureTowerMusic::Climb, 0.7f});
    InitializeRun();
    // The run must be set up first: a state reads the floor and may end the run, which completes
    // _completion.
    SetState(MakeStartState(*this));
    co_await _completion->GetFuture();
    _deps.router.Publish(PlayMusicEvent{MusicId::Menu, 0.7f});
}

int TreasureTowerGameHandler::Gems() const { return static_cast<int>(_deps.inventory.GetData().gems); }

void TreasureTowerGameHandler::InitializeRun() {
    _deps.analytics.StartRun();
    _completion.emplace();
    _gameState = {};
    _headerOverlay.reset();
    _viewData = std::make_unique<TreasureTowerGamePopupData>();
    // Writes into _viewData->cards, so the record above has to exist; it also sets the floor index
    // from which LogStart's room type is read.
    GenerateCardViewDataForFloor(0);
    _deps.analytics.LogStart(1, GetCurrentRoomType());
    _deps.router.Publish(TrackQuestCommand{ChallengeType::AttemptSkyscraper, 1});
    _deps.router.Publish(TrackQuestCommand{ChallengeType::ReachSkyscraperFloor, 1});
}

// Leaves the old state before it enters the next, and does nothing once the run is over, so a late
// answer can't start a state after EndRun.
void TreasureTowerGameHandler::SetState(TreasureTowerState next) {
    if (_isOver) return;
    const bool fromStart = _currentState && _currentState->IsStart();
    if (_currentState) {
        GameLogger::Log(Tag, "[TreasureTowerGameHandler] Exit {}", _currentState->Name());
        _currentState->Exit();
        _currentState->End();
        // Kept rather than destroyed: the call may come from a Dispatch that this very state
        // spawned, and its coroutine is still running.
        _pastStates.push_back(std::move(_currentState));
    }
    _currentState = std::move(next);
    GameLogger::Log(Tag, "[TreasureTowerGameHandler] Enter {}", _currentState->Name());
    _currentState->Spawn(_currentState->Enter(fromStart));
}

// A state that was left meanwhile never resumes here, so its answer can't move the run.
Task<> TreasureTowerGameHandler::Dispatch(Task<TreasureTowerState> operation) {
    TreasureTowerState next = co_await std::move(operation);
    // An empty answer means that the state stays in force.
    if (next) SetState(std::move(next));
}

// A crate answers only while picking is on and until it is claimed, so a repeat tap can't count
// its reward again. The work belongs to the state and is dropped if that state is left first.
void TreasureTowerGameHandler::OnSelected(int index) {
    if (!_currentState || !_gameState.selectCardActive || _gameState.claimedItemIndices.contains(index)) return;
    _currentState->Spawn(Dispatch(_currentState->OnSelect(index)));
}

void TreasureTowerGameHandler::OnContinueClicked() {
    if (_currentState && _gameState.continueButtonActive) _currentState->Spawn(Dispatch(_currentState->OnContinue()));
}

// The claim asks first, and belongs to the run rather than to a state: a pick that plays on and climbs meanwhile
// must not lose the answer.
void TreasureTowerGameHandler::OnClaimPressed() {
    if (_currentState && _gameState.claimButtonActive && !_gameState.claimedRewards.empty()) Spawn(HandleClaim(true));
}

void TreasureTowerGameHandler::OnClaimEndPressed() {
    if (_currentState && _gameState.claimEndButtonActive) _currentState->Spawn(Dispatch(_currentState->OnClaimEnd()));
}

void TreasureTowerGameHandler::OnLeavePressed() {
    if (_currentState && _gameState.leaveButtonActive) _currentState->Spawn(Dispatch(_currentState->OnLeave()));
}

void TreasureTowerGameHandler::OnRevivePressed() {
    if (_currentState && _gameState.reviveButtonActive) _currentState->Spawn(Dispatch(_currentState->OnRevive()));
}

void TreasureTowerGameHandler::OnInfoClicked() { _deps.popups.Show<TreasureTowerInfoPopup>({}); }

// Lays out a floor afresh: the claimed indices and crate records of the floor before are dropped,
// while rewards, fail count and protection carry over. The protection flag is worked out before
// the cards because GenerateFloorCards takes it.
void TreasureTowerGameHandler::GenerateCardViewDataForFloor(int floorIndex) {
    _gameState.currentFloorIndex = floorIndex;
    _gameState.claimedItemIndices.clear();
    _gameState.cardStates.clear();
    // Protection counts only on a floor that isn't safe by itself: with a count of 2, a safe floor
    // gives false and a risky one true.
    _gameState.isProtectedFloor = !_deps.tower.IsSafeLevel(floorIndex) && _gameState.protectionCount > 0;
    std::vector<TreasureTowerCardData> cards = _deps.tower.GenerateFloorCards(floorIndex, _gameState.isProtectedFloor);
    for (int index = 0; index < std::ssize(cards); ++index)
        _gameState.cardStates.push_back(
            {.index = index, .cardData = std::move(cards[static_cast<std::size_t>(index)])});
    // A goblin's crate shows its goblin once it lies face up.
    std::vector<TreasureTowerCardViewData>& views = _viewData->cards;
    if (views.size() != _gameState.cardStates.size())
        views = std::vector<TreasureTowerCardViewData>(_gameState.cardStates.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i].goblinPanelActive = _gameState.cardStates[i].cardData.cardType == TreasureTowerCardType::Fail;
}

// Writes both copies. BuildViewData never touches goblinPanelActive, so the value set here
// survives later refreshes until the next floor is laid out.
void TreasureTowerGameHandler::SetCardGoblinActive(int index, bool active) {
    if (index >= 0 && index < std::ssize(_viewData->cards))
        _viewData->cards[static_cast<std::size_t>(index)].goblinPanelActive = active;
    if (_popup) _popup->SetCardGoblinActive(index, active);
}

void TreasureTowerGameHandler::AdvanceToNextFloor() {
    _gameState.continueButtonActive = false;
    GenerateCardViewDataForFloor(_gameState.currentFloorIndex + 1);
    // Quests count floors from 1: a climb from index 4 to index 5 reports floor 6.
    _deps.router.Publish(TrackQuestCommand{ChallengeType::ReachSkyscraperFloor, _gameState.currentFloorIndex + 1});
}

// The advance comes first, because UpdateLevel and IsLastFloor both need the new index. The last
// floor goes straight to the end state, whatever its room type or the protection left.
TreasureTowerState TreasureTowerGameHandler::AdvanceAndBuildNextState() {
    AdvanceToNextFloor();
    EnsureHeaderOverlay(false);
    _popup->UpdateLevel(_gameState.currentFloorIndex);
    if (IsLastFloor()) return MakeEndState(*this);
    return BuildChooseStateForCurrentFloor();
}

TreasureTowerState TreasureTowerGameHandler::BuildChooseStateForCurrentFloor() {
    // A room that is safe by itself is tested first, so the flag is true only where protection
    // alone makes the floor safe.
    if (_deps.tower.IsSafeLevel(_gameState.currentFloorIndex)) return MakeSafeChooseState(*this, false);
    if (_gameState.protectionCount > 0) return MakeSafeChooseState(*this, true);
    return MakeUnsafeChooseState(*this);
}

TreasureTowerState TreasureTowerGameHandler::BuildPostRewardState(int selectedIndex) {
    // Registering comes before the state is made, so that state already finds the crate disabled
    // and its reward among the claimed ones.
    RegisterClaimed(selectedIndex);
    if (_deps.tower.TryGetExtraCratePrice(_gameState.currentFloorIndex))
        return MakeRewardWithBuyState(*this, selectedIndex);
    return MakeRewardShowState(*this, selectedIndex);
}

bool TreasureTowerGameHandler::IsLastFloor() const {
    return _gameState.currentFloorIndex >= std::ssize(_deps.tower.GetFloorList()) - 1;
}

std::string TreasureTowerGameHandler::GetCurrentRoomType() const {
    const auto& floors = _deps.tower.GetFloorList();
    const int floor = _gameState.currentFloorIndex;
    return floor >= 0 && floor < std::ssize(floors) ? floors[static_cast<std::size_t>(floor)] : std::string();
}

TreasureTowerGameCardStateData* TreasureTowerGameHandler::FindCardState(int cardIndex) {
    const auto card = std::ranges::find(_gameState.cardStates, cardIndex, &TreasureTowerGameCardStateData::index);
    return card != _gameState.cardStates.end() ? &*card : nullptr;
}

// Books a won crate: its reward joins the claim, its index blocks another pick through OnSelected,
// and it no longer counts as purchasable or as a random pick. An index that matches no crate
// changes nothing.
void TreasureTowerGameHandler::RegisterClaimed(int index) {
    TreasureTowerGameCardStateData* card = FindCardState(index);
    if (!card) return;
    if (card->cardData.cardType == TreasureTowerCardType::Reward && card->cardData.rewardItem)
        _gameState.claimedRewards.push_back(*card->cardData.rewardItem);
    _gameState.claimedItemIndices.insert(index);
    card->isCardHidden = false;
    card->isEnabled = false;
}

// The fail counts even when the index matches no crate. The count later selects the revive price,
// and the crate itself stays enabled until DisableFailCard.
void TreasureTowerGameHandler::RegisterFailed(int failedCardIndex) {
    ++_gameState.failCount;
    if (TreasureTowerGameCardStateData* card = FindCardState(failedCardIndex)) card->isCardHidden = false;
}

void TreasureTowerGameHandler::RevealAllCards() {
    for (TreasureTowerGameCardStateData& card : _gameState.cardStates) card.isCardHidden = false;
}

void TreasureTowerGameHandler::DisableFailCard() {
    const auto fail = std::ranges::find(_gameState.cardStates, TreasureTowerCardType::Fail,
                                        [](const auto& card) { return card.cardData.cardType; });
    if (fail != _gameState.cardStates.end()) fail->isEnabled = false;
}

// Returns the crate's index, not its place among the enabled ones: with crates 0 and 2 enabled the
// result is 0 or 2. With none enabled it is -1, for which FindCardState finds no crate.
int TreasureTowerGameHandler::PickRandomEnabledCardIndex() {
    std::vector<int> enabled;
    for (const TreasureTowerGameCardStateData& card : _gameState.cardStates)
        if (card.isEnabled) enabled.push_back(card.index);
    return enabled.empty() ? -1 : _deps.random.Pick(enabled);
}

bool TreasureTowerGameHandler::HasPurchasableCardsRemaining() const {
    return std::ranges::any_of(_gameState.cardStates, &TreasureTowerGameCardStateData::isEnabled);
}

void TreasureTowerGameHandler::SetContinueActive(bool active) {
    _gameState.continueButtonActive = active;
    RefreshButtons();
}

void TreasureTowerGameHandler::SetClaimActive(bool active) {
    _gameState.claimButtonActive = active;
    RefreshButtons();
}

void TreasureTowerGameHandler::SetClaimEndActive(bool active) {
    _gameState.claimEndButtonActive = active;
    RefreshButtons();
}

void TreasureTowerGameHandler::SetLeaveActive(bool active) {
    _gameState.leaveButtonActive = active;
    RefreshButtons();
}

void TreasureTowerGameHandler::SetReviveActive(bool active) {
    _gameState.reviveButtonActive = active;
    RefreshButtons();
}

// The buttons show at once, while an animation may still be reading the rest of the record.
void TreasureTowerGameHandler::RefreshButtons() {
    // EndRun sets _isOver before it calls the state's Exit, so button setters called from there no
    // longer reach the popup.
    if (!_popup || !_viewData || _isOver) return;
    _popup->SetViewData(BuildViewData());
    _popup->RefreshActionButtons();
}

// The guard's presence is the open flag, so asking twice for the same thing does nothing, and
// dropping the guard closes the overlay.
void TreasureTowerGameHandler::EnsureHeaderOverlay(bool open) {
    if (open == _headerOverlay.has_value()) return;
    if (open)
        _headerOverlay.emplace(_deps.header.Open(true));
    else
        _headerOverlay.reset();
}

void TreasureTowerGameHandler::CopyButtons(TreasureTowerGamePopupData& data) const {
    data.continueButtonActive = _gameState.continueButtonActive;
    // Nothing to claim, no claim button.
    data.claimButtonActive = _gameState.claimButtonActive && !_gameState.claimedRewards.empty();
    data.claimEndButtonActive = _gameState.claimEndButtonActive;
    data.leaveButtonActive = _gameState.leaveButtonActive;
    data.reviveButtonActive = _gameState.reviveButtonActive;
}

// Refills the single record in place. The floors, the callbacks and goblinPanelActive aren't
// written here and keep the values they got elsewhere. The reference stays valid, but its contents
// change with the next call.
TreasureTowerGamePopupData& TreasureTowerGameHandler::BuildViewData() {
    TreasureTowerGamePopupData& data = *_viewData;
    const int floor = _gameState.currentFloorIndex;
    const int price = _deps.tower.TryGetExtraCratePrice(floor).value_or(0);
    const TreasureTowerCrateConfig* look = nullptr;
    if (const auto roomType = _deps.tower.TryGetFloorRoomType(floor)) {
        const RoomCategory category = TreasureTowerService::GetCategory(*roomType);
        for (const TreasureTowerCrateConfig& crate : _deps.viewConfig.CrateConfigs)
            if (std::ranges::find(crate.categories, category) != crate.categories.end()) {
                // The first config that lists the room's category wins, so the order of
                // CrateConfigs matters where categories overlap.
                look = &crate;
                break;
            }
    }
    data.cards.resize(_gameState.cardStates.size());
    for (std::size_t i = 0; i < data.cards.size(); ++i) {
        const TreasureTowerGameCardStateData& card = _gameState.cardStates[i];
        TreasureTowerCardViewData& view = data.cards[i];
        const bool isFail = card.cardData.cardType == TreasureTowerCardType::Fail;
        view.gemCost = price;
        view.reward =
            !isFail && card.cardData.rewardItem
                ? std::optional(_deps.display.ToRewardItemData(_deps.factory.Create(*card.cardData.rewardItem)))
                : std::nullopt;
        view.isFail = isFail;
        view.isCardHidden = card.isCardHidden;
        view.isBuyButtonActive = card.isBuyButtonActive;
        view.isEnabled = card.isEnabled;
        // Without a matching config the name is empty, and the crate view then keeps its former
        // sprite.
        view.crateSprite = look ? std::string(look->crateSprite) : std::string();
        view.particleColor = look ? look->particleColor : Color{};
    }
    data.currentLevelIndex = floor;
    CopyButtons(data);
    data.aggregatedRewards.clear();
    // Rewards are batched for display only; claimedRewards keeps each one as it was won, and
    // HandleClaim pays from that list.
    for (const Reward& reward : RewardBatcher::Batch(_deps.factory.Create(_gameState.claimedRewards)))
        data.aggregatedRewards.push_back(_deps.display.ToRewardItemData(reward));
    data.failCount = _gameState.failCount;
    data.revivePrice = _deps.tower.TryGetRevivePrice(_gameState.failCount).value_or(0);
    data.protectionCount = _gameState.protectionCount;
    data.nextBigLevelText = GetNextBigLevelText(floor).value_or("");
    return data;
}

// Searches upward from the given floor, that floor included: from index 3, with a Jackpot at index
// 6 and the Top at 9, the text names floor 7. A negative start counts as 0, and no match ends as
// an empty text, which hides the label.
std::optional<std::string> TreasureTowerGameHandler::GetNextBigLevelText(int fromIndex) const {
    const auto& floors = _deps.tower.GetFloorList();
    for (int floor = std::max(0, fromIndex); floor < std::ssize(floors); ++floor) {
        const RoomCategory category = TreasureTowerService::GetCategory(floors[static_cast<std::size_t>(floor)]);
        if (category == RoomCategory::Top) return Loc::Format("TreasureTower/FinalFloorAt", floor + 1);
        if (category == RoomCategory::Jackpot) return Loc::Format("TreasureTower/TreasureOnFloor", floor + 1);
    }
    return std::nullopt;
}

// The floors and callbacks go into the kept record once. The popup copies the whole record at each
// SetViewData, so a record without them would leave its buttons without handlers.
void TreasureTowerGameHandler::ShowInitial() {
    TreasureTowerGamePopupData& data = BuildViewData();
    data.floors = _deps.tower.GetFloorList();
    data.onCardSelected = Bind(this, &TreasureTowerGameHandler::OnSelected);
    data.onContinue = Bind(this, &TreasureTowerGameHandler::OnContinueClicked);
    data.onClaim = Bind(this, &TreasureTowerGameHandler::OnClaimPressed);
    data.onClaimEnd = Bind(this, &TreasureTowerGameHandler::OnClaimEndPressed);
    data.onLeave = Bind(this, &TreasureTowerGameHandler::OnLeavePressed);
    data.onRevive = Bind(this, &TreasureTowerGameHandler::OnRevivePressed);
    data.onInfo = Bind(this, &TreasureTowerGameHandler::OnInfoClicked);
    _popup->Show(data);
    _popup->UpdateLevel(0);
}

void TreasureTowerGameHandler::StageView() { _popup->SetViewData(BuildViewData()); }

void TreasureTowerGameHandler::RefreshView() {
    StageView();
    _popup->RefreshView();
}

// The run's end: its state goes no further, whatever it was playing.
void TreasureTowerGameHandler::EndRun() {
    if (_isOver) return;
    // Set first, so that nothing the state does in its Exit can enter another state or refresh the
    // buttons, and a second EndRun returns before it completes the same source again.
    _isOver = true;
    if (_currentState) {
        _currentState->Exit();
        _currentState->End();
    }
    EnsureHeaderOverlay(false);
    _completion->Complete();
}

// Pays the run's rewards and ends it. With the question asked it is logged as a quit, without it
// as a win. Grant comes before EndRun, so the rewards are paid before Execute is told that the run
// has ended.
Task<> TreasureTowerGameHandler::HandleClaim(bool requireConfirmation) {
    if (requireConfirmation && !co_await Confirm(Loc::Get("SeasonPassBadge/ClaimRewards"),
                                                 Loc::Get("TreasureTower/AreYouSureYouWant"), Loc::Get("Common/Claim")))
        co_return;
    // The run may have ended while the question was open; going on would pay from a run that is
    // already closed.
    if (_isOver) co_return;
    const Future<> hidden = _popup->HideAsync();
    const int floor = _gameState.currentFloorIndex + 1;
    if (requireConfirmation)
        _deps.analytics.LogQuit(floor, GetCurrentRoomType());
    else
        _deps.analytics.LogWin(floor, GetCurrentRoomType());
    std::vector<Reward> granted;
    if (!_gameState.claimedRewards.empty())
        granted = _deps.grants.Grant(_deps.factory.Create(_gameState.claimedRewards),
                                     TreasureTowerRewardSources::SkyScraperReward);
    EndRun();
    // The rewards are paid; showing them outlives the run.
    if (!granted.empty()) _deps.rewards.Execute(std::move(granted));
    co_await hidden;
}

Task<bool> TreasureTowerGameHandler::ConfirmLeave() {
    return Confirm(Loc::Get("TreasureTower/LeaveSkyscraper"), Loc::Get("TreasureTower/AreYouSureYouWant_2"),
                   Loc::Get("TreasureTower/Leave"));
}

// True only if the confirm callback has run by the time the popup closes; cancelling or closing it
// any other way leaves the answer false.
Task<bool> TreasureTowerGameHandler::Confirm(std::string title, std::string description, std::string confirmText) {
    // The popup outlives this task, so the answer lives beside both.
    const auto confirmed = std::make_shared<bool>(false);
    co_await _deps.popups.ShowUntilClosed<ConfirmationPopup>(
        PopupKeys::ConfirmationPopup, ConfirmationPopupData::Confirm(
                                          std::move(title), std::move(description), [confirmed] { *confirmed = true; },
                                          {}, {}, std::move(confirmText), Loc::Get("RuneSwap/Cancel")));
    co_return *confirmed;
}

void TreasureTowerGameHandler::HideAndComplete() {
    EndRun();
    _popup->Hide();
}

Task<> TreasureTowerGameHandler::ShowInsufficientCurrency(int price, std::string popupText) {
    // Taken in 64 bits and capped at the int limit: a price of 100 with 40 gems asks for 60, while
    // 100 gems or more leave nothing to ask for and return at once.
    const std::int64_t shortfall = static_cast<std::int64_t>(price) - _deps.inventory.GetData().gems;
    if (shortfall < 1) co_return;
    co_await _deps.shortfall.Execute(static_cast<int>(std::min<std::int64_t>(shortfall, 2147483647)),
                                     std::move(popupText));
}

// Reports count from 1: floor index 4 and crate index 0 go out as 5 and 1. A crate without a
// reward is logged with a default RewardItem, an unknown index not at all.
void TreasureTowerGameHandler::LogUserTappedReward(int cardIndex) {
    const TreasureTowerGameCardStateData* card = FindCardState(cardIndex);
    if (!card) return;
    const RewardItem reward = card->cardData.rewardItem.value_or(RewardItem{});
    _deps.analytics.LogTapCrate(_gameState.currentFloorIndex + 1, GetCurrentRoomType(), cardIndex + 1, reward.type,
                                reward.amount);
}

void TreasureTowerGameHandler::LogUserTappedEnemy(int cardIndex) {
    _deps.analytics.LogTapEnemy(_gameState.currentFloorIndex + 1, GetCurrentRoomType(), cardIndex + 1);
}

void TreasureTowerGameHandler::LogUserBoughtExtra(int cardIndex, int gemSpent) {
    const TreasureTowerGameCardStateData* card = FindCardState(cardIndex);
    if (!card) return;
    const RewardItem reward = card->cardData.rewardItem.value_or(RewardItem{});
    _deps.analytics.LogTapExtra(_gameState.currentFloorIndex + 1, GetCurrentRoomType(), cardIndex + 1, reward.type,
                                reward.amount, gemSpent);
}

void TreasureTowerGameHandler::LogUserRevived(int gemSpent) {
    _deps.analytics.LogRevive(_gameState.currentFloorIndex + 1, GetCurrentRoomType(), gemSpent);
}

void TreasureTowerGameHandler::LogRunFailed() {
    _deps.analytics.LogFail(_gameState.currentFloorIndex + 1, GetCurrentRoomType());
}

} // namespace vg
