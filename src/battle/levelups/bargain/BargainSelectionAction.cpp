/*
 * Runs one meeting with the bargainer as a coroutine: draw the pairs, pause the battle, show the
 * popup, wait for an answer, then record and announce what was taken. The popup's callbacks only
 * store the choice and complete a future; Run does the rest once it resumes. The player's item
 * list can open on top in the meantime, with the auto-decline on hold.
 */
#include "battle/levelups/bargain/BargainSelectionAction.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/tasks/When.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/levelups/acquired/ObtainedItemsPopup.h"
#include "battle/levelups/bargain/BargainPoolManager.h"
#include "battle/levelups/bargain/BargainPopup.h"
#include "battle/levelups/choice/AutoPlayCountdown.h"
#include "combat/components/Hero.h"
#include "engine/ecs/World.h"
#include "meta/tutorial/IFTUEService.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/ranges.h>

namespace vg {

namespace {

constexpr int PairsOnOffer = 3;

} // namespace

void BargainSelectionAction::LogFailure(const std::exception& error) const {
    GameLogger::LogError("BARGAIN", "[BargainSelectionAction] Execute failed, abandoning bargain: {0}", error.what());
}

Task<> BargainSelectionAction::Run() {
    // The battle goes on as soon as the player has answered, while the popup is still fading out.
    const TaskSource<> answered;
    BargainPopupData data{.onPairSelected = Bind([this, answered](std::size_t index) {
                              // Stored before the future completes, because Run reads it as soon
                              // as it resumes. Declining leaves it empty.
                              _taken = _pairs[index];
                              GameLogger::Log("BARGAIN", "[BargainSelectionAction] Pair selected: {0} + {1}",
                                              _taken->goodId, _taken->badId);
                              answered.Complete();
                          }),
                          .onDeclined = Bind([answered] { answered.Complete(); }),
                          .onViewItemsSelected = Bind(this, &BargainSelectionAction::OnViewItemsClicked),
                          .timerActive = IsAutoPlayOn()};
    for (const BargainPair& pair : DrawPairs()) {
        const BargainConfig* good = _deps.bargains.GetById(pair.goodId);
        const BargainConfig* bad = _deps.bargains.GetById(pair.badId);
        if (!good || !bad) continue;
        // The two lists grow together, so the index the popup hands back fits _pairs. A pair with
        // a missing row is dropped from both.
        _pairs.push_back(pair);
        data.offers.push_back({*good, *bad});
    }
    // Checked before the pause and the popup, so an empty draw leaves the battle untouched.
    if (_pairs.empty()) co_return;

    // Held as a guard, so the pause also ends if the popup fails to load and the error leaves this
    // coroutine.
    Guard pause = PauseBattle();
    _popup = _deps.popups.GetOrLoad<BargainPopup>();
    if (!_popup) throw Error("the popup can't be loaded");
    // Hidden some other way, the popup has answered nothing: the offer counts as declined.
    Task<bool> showing = _popup->ShowUntilClosed(std::move(data));
    _deps.analytics.OnBargainPopupShown(_pairs);
    co_await WhenAny(*this, answered.GetFuture(), std::move(showing));

    // Marked after a refusal as well as a deal, so later meetings draw from the pool.
    _deps.tutorial.MarkBargainerSeen();
    pause.Release();
    _deps.analytics.OnBargainSelected(_taken);
    if (_taken) Accept(*_taken);
}

std::vector<BargainPair> BargainSelectionAction::DrawPairs() const {
    // The tutorial's pairs serve only until the bargainer has been seen; if the tables hold none,
    // the first meeting uses the ordinary draw too.
    if (!_deps.tutorial.HasSeenBargainer())
        if (auto pairs = _deps.pool.SelectTutorialPairs(); !pairs.empty()) return pairs;
    return _deps.pool.SelectBargainPairs(_deps.mode.GetBargainWeights(),
                                         _deps.log.GetAcquiredItemIds(AcquiredEntryType::Item),
                                         _deps.log.GetAcquiredItemIds(AcquiredEntryType::Bargain), PairsOnOffer);
}

void BargainSelectionAction::Accept(const BargainPair& pair) {
    for (const std::string& id : {pair.goodId, pair.badId}) {
        // Logged before it is published, so a handler that consults the log finds the bargain
        // there. The request for the whole pair follows once both halves are logged and published.
        _deps.log.AddAcquiredEntry(id, AcquiredEntryType::Bargain);
        _world.Publish(BargainAcceptedRequest{id});
    }
    _world.Publish(BargainPairAcceptedRequest{});

    const std::vector<std::string>& active = _deps.log.GetAcquiredItemIds(AcquiredEntryType::Bargain);
    GameLogger::Log("BARGAIN", "[BargainSelectionAction] Bargain accepted: {} + {}. Active bargains ({}): {}",
                    pair.goodId, pair.badId, active.size(), fmt::join(active, ", "));
}

Task<> BargainSelectionAction::OnViewItemsClicked() {
    _popup->SetAutoDeclineHold(true);
    // Released when this coroutine ends, whether the list was closed or failed with an error. The
    // popup pointer is copied, so the release doesn't depend on this action.
    const Guard release([popup = _popup] { popup->SetAutoDeclineHold(false); });
    co_await ShowObtainedItems(_deps.popups, _deps.log, _deps.tables);
}

} // namespace vg
