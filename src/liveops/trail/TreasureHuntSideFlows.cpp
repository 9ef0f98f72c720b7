/*
 * Runs the trail's purchase, task and info popups for one visit. Each flow opens its popup, has
 * the visit track it and waits for it to close; the purchase and the tasks also close when the
 * trail ends. Gems are taken and shears granted inside the purchase popup's callback, and _bought
 * carries the quantity out so that the reward is shown after the popup has closed. The task list
 * is set up once, with callbacks that ask the visit and the data for their current state.
 */
#include "liveops/trail/TreasureHuntSideFlows.h"

#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/render/SpriteLibrary.h"
#include "liveops/events/EventPrice.h"
#include "liveops/events/EventTaskPopup.h"
#include "liveops/events/EventTaskRows.h"
#include "liveops/trail/TreasureHuntBoardService.h"
#include "liveops/trail/TreasureHuntMessages.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntRewardSources.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// The trail's season tasks, in the timed events' task list.
constexpr PopupKey TreasureHuntQuestPopup = "Popup_TreasureHuntQuest";

} // namespace

// The callbacks given to the task list hold this object and the visit by address, so this object
// must stay where it was built and the visit must outlive it. Title, header and icons are
// callbacks so that they are read when asked for, not fixed here.
TreasureHuntSideFlows::TreasureHuntSideFlows(Deps deps, TreasureHuntVisit& visit)
    : _deps(deps),
      _visit(visit),
      _taskList({deps.popups, deps.quests, deps.rewards, deps.tasks, deps.router},
                {.key = TreasureHuntQuestPopup,
                 .logTag = "FOREST_TRAIL",
                 .logPrefix = "[ForestTrailQuestHandler]",
                 .title = [this] { return _visit.Theme().QuestPopupTitle(); },
                 .header = [this] { return _visit.Theme().questPopupHeader; },
                 .reward = &TreasureHuntQuestConfig::bladeReward,
                 .rewardIcon = [this] { return _visit.CurrencyIcon(Reward::EventForestCurrency(1)); },
                 .advert =
                     [this] {
                         return EventAdvertCard{_visit.CurrencyIcon(Reward::EventMagicForestCurrency(1)),
                                                _deps.data.IsAdWatchedToday()};
                     },
                 .pay = [this](const TreasureHuntQuestConfig& quest) -> std::optional<Reward> {
                     // A quest with a reward of 0 or less grants nothing and returns no reward.
                     // One with 3 grants 3 shears and returns those same 3.
                     if (quest.bladeReward <= 0) return std::nullopt;
                     _deps.grants.Grant({Reward::EventForestCurrency(quest.bladeReward)},
                                        TreasureHuntRewardSources::TreasureHuntTask);
                     return Reward::EventForestCurrency(quest.bladeReward);
                 },
                 .watchAd = [this] { return _deps.board.WatchAdForMagicShear(); },
                 .adReward = Reward::EventMagicForestCurrency(1)},
                // The whole trail closes as the player leaves to do a task; a cave under way waits for the next visit.
                {visit.scope, [&visit](Popup* popup) { visit.Track(popup); }, [&visit] { visit.refreshPanels(); },
                 [&visit] { visit.CloseAll(); }}) {}

Task<> TreasureHuntSideFlows::BuyShears(bool magic) {
    const TreasureHuntEventConfig& config = _deps.board.Config();
    auto* popup = _deps.popups.GetOrLoad<EventPurchasePopup>(PopupKeys::EventPurchasePopup);
    // Nothing is charged or tracked before this check, so leaving here has no effect to undo.
    if (!popup || _visit.Closed()) co_return;
    const int cost = magic ? config.magicBladeCostPerUnit : config.bladeCostPerUnit;
    const int most = magic ? config.maxMagicBladePurchase : config.maxBladePurchase;
    // Cleared before each showing, because the callback sets it only when a purchase succeeds; an
    // old quantity would otherwise be shown as newly bought.
    _bought = 0;
    // Cost and kind are captured by value, so the purchase charges the price the popup was opened
    // with.
    const auto purchase = [this, cost, magic](int quantity) {
        const std::optional<std::int64_t> total = EventPriceTotal(quantity, cost);
        // The order matters: the total must exist before it is read, and the gems must be gone
        // before anything is logged or granted. A missing total or a refused payment falls through
        // to the message below, with nothing granted.
        if (total && _deps.inventory.RemoveGems(*total)) {
            _deps.analytics.LogSpendEvent("gem", magic ? "forest_trail_magicShear" : "forest_trail_shear", *total);
            _deps.grants.Grant(
                {magic ? Reward::EventMagicForestCurrency(quantity) : Reward::EventForestCurrency(quantity)},
                TreasureHuntRewardSources::TreasureHuntPurchase);
            _bought = quantity;
            return;
        }
        // The message takes an int while the total has 64 bits, so a larger one is capped:
        // 3,000,000,000 goes out as 2,147,483,647. A missing total goes out as 0.
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Gem,
            static_cast<int>(std::min<std::int64_t>(total.value_or(0), std::numeric_limits<int>::max())),
            "forest_trail_shear"});
    };
    const TreasureHuntBoardTheme& theme = _visit.Theme();
    // Shears wear the theme's own icon; magic shears the one their rewards show.
    const std::string icon =
        magic || theme.forestCurrencyIcon.empty()
            ? _visit.CurrencyIcon(magic ? Reward::EventMagicForestCurrency(1) : Reward::EventForestCurrency(1))
            : theme.forestCurrencyIcon;
    // Either name may be empty, and the popup's header then shows the item's icon instead.
    const std::string& header = magic ? _visit.CellSprites().buyMagicMoveHeaderIcon : theme.buyHeaderIcon;
    _visit.Track(popup);
    // The event ending while the player chooses closes it as they would: nothing is bought.
    const Subscription eventEnded = CloseOnTrailEnded(_deps.router, *popup);
    // The flow is suspended here until the popup closes, and the subscription above lives in its
    // frame for that whole time. The quantity runs from 1 to the configured maximum for the kind
    // being bought.
    co_await popup->ShowUntilClosed({
        .title = magic ? Loc::Get("TreasureHunt/BuyMagicMove") : theme.BuyTitle(),
        .subtitle = magic ? Loc::Get("TreasureHunt/BuyMagicMoveSubtitle") : theme.BuySubtitle(),
        .headerIcon = _deps.sprites.Get(header.empty() ? icon : header),
        .itemIcon = _deps.sprites.Get(icon),
        .costPerUnit = cost,
        .minQuantity = 1,
        .maxQuantity = most,
        .onPurchase = _visit.scope.Bind(purchase),
        .onClose = [] {},
    });
    // The shears were granted in the callback, so a visit that has closed by now loses the
    // showing, not the purchase. Buying 5 shows one reward of 5; closing without buying leaves 0
    // and shows nothing.
    if (const int bought = std::exchange(_bought, 0); bought > 0 && !_visit.Closed())
        co_await _deps.rewards.Create()->Execute(
            {magic ? Reward::EventMagicForestCurrency(bought) : Reward::EventForestCurrency(bought)});
}

Task<> TreasureHuntSideFlows::ShowTasks() {
    if (_visit.Closed()) co_return;
    // Declared outside the if so that it lasts until the task list has closed; inside, it would
    // end before the list was even shown.
    Subscription eventEnded;
    // The popup is fetched here just to close it when the trail ends. The task list was given the
    // same key and does the showing itself, and it is still asked to when this fetch finds no
    // popup.
    if (auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TreasureHuntQuestPopup))
        eventEnded = CloseOnTrailEnded(_deps.router, *popup);
    co_await _taskList.Show();
}

Task<> TreasureHuntSideFlows::ShowInfo() {
    auto* popup = _deps.popups.GetOrLoad<EventInfoPopup>(PopupKeys::EventInfoPopup);
    if (!popup || _visit.Closed()) co_return;
    _visit.Track(popup);
    const std::string theme = _deps.board.ActiveThemeKey();
    // A theme without texts of its own takes the season's, and at last the trail's guide.
    const TreasureHuntEventConfig& config = _deps.board.Config();
    const std::string title = config.infoTitle.empty() ? Loc::Get("TreasureHunt/ForestTrailGuide") : config.infoTitle;
    // Title and text fall back separately, so a theme with just a title of its own shows it above
    // the season's text. The text has no further fallback after the season's.
    co_await popup->ShowUntilClosed({Loc::Get(TreasureHuntText(theme, "InfoTitle"), title),
                                     Loc::Get(TreasureHuntText(theme, "InfoText"), config.infoText)});
}

} // namespace vg
