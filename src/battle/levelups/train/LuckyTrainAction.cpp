/*
 * Drives one ride as a coroutine and hands out its prizes. Run pauses the battle, hooks three
 * callbacks into the popup, opens it and waits on _closed. The end of the spin starts ShowResult,
 * whose claim goes through SettleResult to pay the coins and items, hide the popup and complete
 * _closed, which lets Run go on. The analytics fields are filled when the spin starts and read by
 * the reports.
 */
#include "battle/levelups/train/LuckyTrainAction.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/RunLoadout.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "battle/levelups/train/LuckyTrainPopup.h"
#include "battle/levelups/train/LuckyTrainResultPopup.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "core/messages/AudioMessages.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/PopupLoader.h"

#include <utility>

namespace vg {

namespace {

constexpr std::string_view Tag = "LUCKTRAIN";
constexpr float SecondsToAdmire = 1;

} // namespace

Task<> LuckyTrainAction::Run() {
    if (!_popup) co_return;
    Guard pause = PauseBattle();
    LuckyTrainPopup& popup = *_popup;
    // However the ride ends, the popup no longer tells this action, and goes.
    Guard detach([&popup] {
        popup.OnSpinStarted = {};
        popup.OnSkipped = {};
        popup.OnSpinCompleted = {};
        popup.Hide();
    });
    // Show draws the ride from these items and the tutorial flag, so they have to be set before
    // it.
    popup.UpdateGameState(_deps.log.GetAcquiredItemIds(AcquiredEntryType::Item), _deps.loadout.isTutorialRun);
    popup.OnSpinCompleted = [this] { OnSpinCompleted(); };
    popup.OnSpinStarted = [this] { OnSpinStarted(); };
    popup.OnSkipped = [this] { OnSkipped(); };
    popup.Show();
    co_await _closed.GetFuture();
    // The battle goes on at once, while the popup scales away; the hero must have the items before anything else is
    // rolled.
    detach.Release();
    pause.Release();
    co_await GetScheduler().NextFrame();
}

void LuckyTrainAction::OnSpinStarted() {
    const LuckyTrainPopup::AnalyticsData data = _popup->GetAnalyticsData();
    _itemCount = data.itemCount;
    _coinCount = data.coinCount;
    _itemIds = data.itemIds;
    Report("start");
}

void LuckyTrainAction::OnSkipped() {
    _coinCount = _popup->GetAnalyticsData().coinCount;
    Report("skip");
}

void LuckyTrainAction::OnSpinCompleted() { Spawn(ShowResult()); }

/// The prizes are won whether or not they can be shown.
Task<> LuckyTrainAction::ShowResult() {
    // The popup has only begun to reveal the won cards when this starts, so the result waits a
    // second of unscaled time before it opens.
    co_await GetScheduler().DelayUnscaled(SecondsToAdmire);
    LuckyTrainResultPopupData result = _popup->GenerateResultData();
    _resultSettled = false;
    // A claim pays and ends the encounter at once, while the popup fades out.
    result.onClose = [this, prizes = result] { SettleResult(prizes); };
    try {
        co_await _deps.popups.ShowUntilClosed<LuckyTrainResultPopup>(result);
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "Failed to show Lucky Train result popup: {0}", error.what());
    }
    // After a claim this call finds the prizes settled and does nothing; after a failed showing it
    // is the one that pays.
    SettleResult(result);
}

void LuckyTrainAction::SettleResult(const LuckyTrainResultPopupData& result) {
    // The flag is set before anything is paid, so that a second call, even one made during the
    // payment, can't pay twice.
    if (std::exchange(_resultSettled, true)) return;
    GrantPrizes(result);
    OnResultPopupClosed();
}

void LuckyTrainAction::OnResultPopupClosed() {
    _coinCount = _popup->GetAnalyticsData().coinCount;
    Report("get");
    _popup->OnSpinStarted = {};
    _popup->OnSkipped = {};
    _popup->OnSpinCompleted = {};
    _popup->Hide();
    // Comes last, since Run may go on to release the battle as soon as this completes.
    _closed.Complete();
}

void LuckyTrainAction::GrantPrizes(const LuckyTrainResultPopupData& result) {
    _world.Publish(AddCoinsRequest{result.coinsEarned});
    GameLogger::Log(Tag, "[LuckyTrainResultPopup] Published AddCoinsRequest for {0} coins", result.coinsEarned);
    if (result.items.empty()) return;
    for (std::size_t index = 0; index < result.items.size(); ++index) {
        const Item& item = result.items[index];
        // An entry without an id is passed over; two entries with the same id are asked for twice.
        if (item.id.empty()) continue;
        _world.Publish(ItemRequest{item.id});
        GameLogger::Log(Tag, "[LuckyTrainResultPopup] Applied item {0}: {1}", index, item.id);
    }
    GameLogger::Log(Tag, "[LuckyTrainResultPopup] Applied {0} items to player", result.items.size());
}

void LuckyTrainAction::Report(std::string_view type) const {
    _deps.analytics.LogRiftDraw(type, _itemCount, _coinCount, _itemIds);
}

} // namespace vg
