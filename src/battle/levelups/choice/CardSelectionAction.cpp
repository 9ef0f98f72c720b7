/*
 * Runs one item choice from roll to pick while the battle is paused. `Run` rolls the offer, shows
 * the popup and waits for it to close, while the popup's callbacks change the state in between.
 * `_items` is the offer on the cards, and a pressed index refers to it. `_picked` is set once,
 * before the popup hides, and tells `Run` what was chosen. Since the object is used again,
 * `Prepare` must come before each run.
 */
#include "battle/levelups/choice/CardSelectionAction.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/levelups/acquired/ObtainedItemsPopup.h"
#include "battle/levelups/choice/AutoPlayCountdown.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

namespace {

constexpr auto ItemSelectTap = UIAnalytics::Tap::Quiet("item_select");
constexpr auto ItemRerollTap = UIAnalytics::Tap::Quiet("item_reroll");
constexpr auto ItemListTap = UIAnalytics::Tap::Sent("item_list");

void TrackTap(UIAnalytics::Tap button) { UIAnalytics::Track(UIAnalytics::Screen::InGame, button); }

} // namespace

// The priority of 0 only fills the place until `Prepare` passes the real one to `Restart`.
CardSelectionAction::CardSelectionAction(Deps deps) : ModalAction(deps.ground, PauseReason::LevelUp, 0), _deps(deps) {}

void CardSelectionAction::Prepare(std::string_view forcedQuality, bool rerollEnabled, int priority) {
    Restart(priority);
    _forcedQuality.assign(forcedQuality);
    _rerollEnabled = rerollEnabled;
    _popup = nullptr;
    _items.clear();
    _picked = nullptr;
    _rerollsUsed = 0;
    _rerollsAvailable = 0;
    _adRerollBusy = false;
}

Task<> CardSelectionAction::Run() {
    Guard pause = PauseBattle();
    ItemOffer items = RollItems();
    _rerollsAvailable = _rerollEnabled ? _deps.reroll->GetRerollCount() : 0;
    // Published before `items` is moved into `Deal`. Rerolled offers don't pass through here.
    _deps.router.Publish(ItemsSuggestedEventData{items});

    _popup = _deps.popups.GetOrLoad<ItemSelectionPopup>();
    if (!_popup) throw Error("the popup can't be loaded");
    // The popup calls back only while this lasts, so the calls hold no more than this.
    Task<bool> showing = _popup->ShowUntilClosed({.owner = *this,
                                                  .onCardPressed = [this](int index) { OnCardPressed(index); },
                                                  .onRerollPressed = [this] { OnRerollPressed(); },
                                                  .onAdRerollPressed = [this] { Spawn(OnAdRerollPressed()); },
                                                  .onViewItemsPressed = [this] { Spawn(OnViewItemsPressed()); },
                                                  .timerActive = IsAutoPlayOn()});
    Deal(std::move(items));
    RefreshRerolls();
    co_await std::move(showing);

    // Released before the event goes out, so its listeners run without this pause. If something
    // throws earlier, the guard's destructor lifts it instead.
    pause.Release();
    // Still null when the popup closed without a pick; then nothing is announced.
    if (_picked) _deps.router.Publish(ItemSelectedEventData{_picked->id});
    // The hero must have the item before the next choice is rolled.
    co_await GetScheduler().NextFrame();
}

void CardSelectionAction::LogFailure(const std::exception& error) const {
    // `_picked` tells the stage of the failure: once it is set, the choice was made and what
    // followed went wrong.
    if (_picked)
        GameLogger::LogError("ITEMS", "[CardSelectionAction] OnCardPressed failed: {0}", error.what());
    else
        GameLogger::LogError("ITEMS", "[CardSelectionAction] Execute failed, abandoning pick: {0}", error.what());
}

ItemOffer CardSelectionAction::RollItems() const {
    const std::vector<std::string>& held = _deps.log.GetAcquiredItemIds(AcquiredEntryType::Item);
    return _forcedQuality.empty() ? _deps.pool.SelectThreeItems(held)
                                  : _deps.pool.SelectThreeItemsOfQuality(_forcedQuality, held);
}

// An empty offer changes nothing, so the cards on show stay and still match `_items`.
void CardSelectionAction::Deal(ItemOffer items) {
    if (items.empty()) return;
    _items = std::move(items);
    _popup->ShowItems(_items);
}

void CardSelectionAction::RefreshRerolls() const {
    // The ad reroll takes over when the counted ones run out: with 1 left it is hidden, and at 0
    // it shows if `CanAdReroll` agrees.
    _popup->ShowRerolls({.rerollCount = _rerollsAvailable,
                         .showAdReroll = _rerollEnabled && _rerollsAvailable < 1 && _deps.reroll->CanAdReroll(),
                         .adRerollInteractable = !_adRerollBusy});
}

void CardSelectionAction::OnCardPressed(int index) {
    // The first press wins, be it a tap or the countdown's. The upper bound matters because an
    // offer may hold fewer items than there are cards.
    if (_picked || index < 0 || index >= std::ssize(_items)) return;
    TrackTap(ItemSelectTap);
    _picked = _items[static_cast<std::size_t>(index)];
    // Hiding ends the wait in `Run`, which reads `_picked`, so the pick must be stored first.
    _popup->Hide();
}

void CardSelectionAction::OnRerollPressed() {
    if (_rerollsAvailable <= 0) return;
    TrackTap(ItemRerollTap);
    --_rerollsAvailable;
    // Incremented before the call, so the first reroll passes 1.
    Deal(_deps.reroll->Reroll(++_rerollsUsed));
    RefreshRerolls();
    // Calls off a press already being shown for the old cards. A clock still counting gains no
    // time from a reroll.
    _popup->Countdown().Restart("reroll");
}

Task<> CardSelectionAction::OnAdRerollPressed() {
    if (_adRerollBusy || !_deps.reroll->CanAdReroll()) co_return;
    TrackTap(ItemRerollTap);
    SetAutoSelectHold(true);
    // Guards go in reverse order: the button is refreshed first, then the countdown is let go.
    // Both also run when the ad fails by throwing.
    const Guard release(Bind([this] { SetAutoSelectHold(false); }));
    const Guard whenOver(Bind([this] {
        _adRerollBusy = false;
        RefreshRerolls();
    }));
    _adRerollBusy = true;
    RefreshRerolls();

    const RewardedAdResult ad = co_await _deps.reroll->WatchAdForRerollAsync();
    // The choice may have been made while the ad was awaited; a new deal would then replace the
    // offer under a finished pick.
    if (ad.rewarded && !_picked) Deal(_deps.reroll->PerformAdReroll());
}

Task<> CardSelectionAction::OnViewItemsPressed() {
    TrackTap(ItemListTap);
    SetAutoSelectHold(true);
    const Guard release(Bind([this] { SetAutoSelectHold(false); }));
    co_await ShowObtainedItems(_deps.popups, _deps.log, _deps.tables);
}

void CardSelectionAction::SetAutoSelectHold(bool held) {
    // Repeated calls with the same value do nothing, so a second hold isn't stacked on the first.
    // Assigning an empty guard lets the hold go.
    if (held == _autoSelectHeld) return;
    _autoSelectHeld = held;
    _autoSelectHold = held ? _popup->Countdown().Hold() : Guard();
}

} // namespace vg
