#include "liveops/diceboard/ZadireduSideFlows.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "engine/render/SpriteLibrary.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventTaskRows.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// The board's season tasks, in the timed events' task list.
constexpr PopupKey TaskListKey = "Popup_ZadireduQuest";

} // namespace

Task<> ZadireduSideFlows::Buy(bool magic) {
    const ZadireduEventConfig* config = _deps.board.Config();
    auto* popup = _deps.popups.GetOrLoad<EventPurchasePopup>(PopupKeys::EventPurchasePopup);
    if (!config || !popup) co_return;
    const int cost = magic ? config->magicDiceCostPerUnit : config->diceCostPerUnit;
    const int most = magic ? config->maxMagicDicePurchase : config->maxDicePurchase;
    const ZadireduBoardTheme& theme = _deps.themes.Get(_deps.board.ActiveThemeKey());
    _bought = 0;
    const auto purchase = [this, cost, magic](int quantity) {
        _bought = _deps.board.TryExecutePurchase(quantity, cost, magic);
        if (_bought > 0) return;
        const auto total = ZadireduBoardService::PurchaseTotal(quantity, cost).value_or(0);
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Gem, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())),
            "zadiredu_dice"});
    };
    _visit.track(popup);
    co_await popup->ShowUntilClosed({
        .title = Loc::Get(magic ? "Zadiredu/BuyMagicDice" : "Zadiredu/BuyDice"),
        .subtitle = Loc::Get(magic ? "Zadiredu/BuyMagicDiceNote" : "Zadiredu/BuyDiceNote"),
        .headerIcon = _deps.sprites.Get(magic ? theme.buyDiceMagicHeader : theme.buyDiceRegularHeader),
        .itemIcon = _deps.sprites.Get(magic ? "icons/event_magic_die" : "icons/event_die"),
        .costPerUnit = cost,
        .minQuantity = 1,
        .maxQuantity = most,
        .onPurchase = _scope.Bind(purchase),
        .onClose = [] {},
    });
    if (const int bought = std::exchange(_bought, 0); bought > 0)
        co_await _deps.rewards.Create()->Execute({magic ? Reward::EventMagicDie(bought) : Reward::EventDie(bought)});
}

Task<> ZadireduSideFlows::ShowTasks() {
    auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey);
    if (!popup) co_return;
    _visit.track(popup);
    co_await popup->ShowUntilClosed(BuildTaskPopupData());
}

EventTaskPopupData ZadireduSideFlows::BuildTaskPopupData() {
    EventTaskPopupData data{.title = Loc::Get("Zadiredu/TasksTitle"),
                            .onClaim = _scope.Bind([this](std::string id) { ClaimTask(std::move(id)); }),
                            .onWatchAd = _scope.Bind(this, &ZadireduSideFlows::WatchAd),
                            .onGoNow = _scope.Bind([this](std::string id) { GoNow(std::move(id)); })};
    data.rows = EventTaskRows(_deps.quests, &ZadireduQuestConfig::diceReward,
                              _deps.display.ToRewardItemData(Reward::EventDie(1)).face.icon,
                              {.rewardIcon = _deps.display.ToRewardItemData(Reward::EventMagicDie(1)).face.icon,
                               .watched = _deps.data.GetData().adWatched});
    return data;
}

void ZadireduSideFlows::ClaimTask(std::string id) {
    const auto& quests = _deps.quests.GetAllQuests();
    const auto quest = std::ranges::find(quests, id, &ZadireduQuestConfig::id);
    // Marked and paid in one call, so that both reach the disk together.
    if (quest == quests.end() || !_deps.quests.TryClaim(*quest)) return;
    _deps.board.GrantDice(quest->diceReward, "veilgate_board_task");
    if (auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey)) popup->Refresh(BuildTaskPopupData());
    _visit.refreshPanels();
}

void ZadireduSideFlows::GoNow(std::string id) {
    const auto& quests = _deps.quests.GetAllQuests();
    const auto quest = std::ranges::find(quests, id, &ZadireduQuestConfig::id);
    if (quest == quests.end() || !CanGoNowFor(quest->type)) return;
    // The board closes as the player leaves to do the task.
    _visit.leave();
    _deps.router.Publish(NavigateFromChallengeTypeCommand{quest->type});
}

Task<> ZadireduSideFlows::WatchAd() {
    if (!co_await _deps.tasks.Spawn(_deps.board.WatchAdForMagicDie())) co_return;
    if (auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey)) popup->Refresh(BuildTaskPopupData());
    _visit.refreshPanels();
    co_await _deps.rewards.Create()->Execute({Reward::EventMagicDie(1)});
}

} // namespace vg
