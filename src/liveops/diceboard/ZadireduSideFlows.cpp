#include "liveops/diceboard/ZadireduSideFlows.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/BuyDicePopup.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventTaskRows.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// The board's season tasks, in the timed events' task list.
constexpr PopupKey ZadireduQuestPopup = "Popup_ZadireduQuest";

} // namespace

ZadireduSideFlows::ZadireduSideFlows(Deps deps, TaskScope& scope, Visit visit)
    : _deps(deps),
      _scope(scope),
      _visit(std::move(visit)),
      _taskList({deps.popups, deps.quests, deps.rewards, deps.tasks, deps.router},
                {.key = ZadireduQuestPopup,
                 .logTag = "ZADIREDU",
                 .logPrefix = "[ZadireduQuestHandler]",
                 .title = [] { return Loc::Get("Zadiredu/TasksTitle"); },
                 .header = [this] { return _deps.themes.Get(_deps.board.ActiveThemeKey()).questHeader; },
                 .reward = &ZadireduQuestConfig::diceReward,
                 .rewardIcon = [this] { return _deps.display.ToRewardItemData(Reward::EventDie(1)).face.icon; },
                 .advert =
                     [this] {
                         return EventAdvertCard{_deps.display.ToRewardItemData(Reward::EventMagicDie(1)).face.icon,
                                                _deps.data.GetData().adWatched};
                     },
                 .pay = [this](const ZadireduQuestConfig& quest) -> std::optional<Reward> {
                     _deps.board.GrantDice(quest.diceReward, "veilgate_board_task");
                     return Reward::EventDie(quest.diceReward);
                 },
                 .watchAd = [this] { return _deps.board.WatchAdForMagicDie(); },
                 .adReward = Reward::EventMagicDie(1),
                 .closeOnEnd = [this](Popup& popup) { return CloseOnEventEnded(_deps.router, popup); }},
                {scope, _visit.track, _visit.refreshPanels, _visit.leave}) {}

Task<> ZadireduSideFlows::Buy(bool magic) {
    const ZadireduEventConfig* config = _deps.board.Config();
    if (!config) co_return;
    auto* popup = _deps.popups.GetOrLoad<BuyDicePopup>();
    if (!popup) co_return;
    const int cost = magic ? config->magicDiceCostPerUnit : config->diceCostPerUnit;
    const int most = magic ? config->maxMagicDicePurchase : config->maxDicePurchase;
    // The purchase is answered as the player buys or closes, while the popup starts to fade; a popup put away by any
    // other means buys nothing.
    const TaskSource<int> answered;
    const auto purchase = [this, cost, magic, answered](int quantity) {
        const int bought = _deps.board.TryExecutePurchase(quantity, cost, magic);
        if (bought <= 0) {
            const auto total = ZadireduBoardService::PurchaseTotal(quantity, cost).value_or(0);
            _deps.router.Publish(ShowInsufficientCurrencyCommand{
                CollectableIconType::Gem,
                static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())), "zadiredu_dice"});
        }
        answered.Complete(bought);
    };
    _visit.track(popup);
    const Reward die = magic ? Reward::EventMagicDie(1) : Reward::EventDie(1);
    const Future<bool> shown = _scope.Spawn(popup->ShowUntilClosed({
        .ThemeKey = _deps.board.ActiveThemeKey(),
        .IsMagicDice = magic,
        .DiceIcon = _deps.display.ToRewardItemData(die).face.icon,
        .CostPerDie = cost,
        .MinQuantity = 1,
        .MaxQuantity = most,
        .OnPurchase = _scope.Bind(purchase),
        .OnClose = _scope.Bind([answered] { answered.Complete(0); }),
    }));
    _scope.Spawn([](Future<bool> hidden, TaskSource<int> answer) -> Task<> {
        co_await hidden;
        answer.Complete(0);
    }(shown, answered));
    if (const int bought = co_await answered; bought > 0)
        co_await _deps.rewards.Create()->Execute({magic ? Reward::EventMagicDie(bought) : Reward::EventDie(bought)});
}

} // namespace vg
