/*
 * Keeps the shop page current and tells the rest of the game, over the router, whether something
 * in it deserves notice. The constructor finds the page's parts once and subscribes to the scroll
 * commands; after that OnUpdate drives the page. A hidden page only updates its chapter packs and
 * publishes the notification, while a shown one goes through a full Refresh. A command to scroll
 * to a section also refreshes first, because its target is measured from the page as laid out.
 */
#include "shop/screen/ShopController.h"

#include "base/signals/Router.h"
#include "core/messages/ShopMessages.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollView.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/chests/RuneChestService.h"
#include "shop/chests/SupplyChests.h"
#include "shop/offers/chapter/ChapterPackShelf.h"
#include "shop/screen/ChestModule.h"
#include "shop/screen/CurrencyShelves.h"
#include "shop/screen/ShopScreenMessages.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

constexpr auto SGradeSingleKey = UIAnalytics::Tap::Sent("sgrade_single_key");

constexpr ChestTapNames SGradeTaps{.singleKey = SGradeSingleKey,
                                   .multiKey = UIAnalytics::Tap::Sent("sgrade_multi_key"),
                                   .singleGem = UIAnalytics::Tap::Sent("sgrade_single_gem"),
                                   .multiGem = UIAnalytics::Tap::Sent("sgrade_multi_gem"),
                                   .contents = UIAnalytics::Tap::Sent("sgrade_item_detail_open")};
constexpr ChestTapNames BetterTaps{.singleKey = UIAnalytics::Tap::Sent("better_supplies_key"),
                                   .multiKey = UIAnalytics::Tap::Sent("better_supplies_multi_key"),
                                   .ad = UIAnalytics::Tap::Sent("better_supplies_ad")};
constexpr ChestTapNames BasicTaps{.singleKey = UIAnalytics::Tap::Sent("basic_supplies_key"),
                                  .multiKey = UIAnalytics::Tap::Sent("basic_supplies_multi_key"),
                                  .singleGem = UIAnalytics::Tap::Sent("basic_supplies_gem"),
                                  .ad = UIAnalytics::Tap::Sent("basic_supplies_ad")};

constexpr float ScrollSeconds = 0.35f;

// Whatever is neither gems nor coins falls through to the basic supplies, so ScrollToSection turns
// away sections without a shelf before it asks here.
std::string_view NodeOf(ShopSection section) {
    if (section == ShopSection::GemIAP) return "gemSection";
    return section == ShopSection::Coins ? "coinSection" : "basicSupplies";
}

} // namespace

ShopController::ShopController(Node& node, Deps deps)
    : Behaviour(node),
      _router(deps.router),
      _scroll(node.Get<ScrollView>()),
      // The basic chest opens in its plain looks, every other in the finer ones.
      _chests{&Find("sGradeChest").Add<ChestModule>(deps.sGrade, SGradeTaps, ChestColorType::Epic),
              &Find("runeChest").Add<ChestModule>(deps.runes, ChestTapNames{}, ChestColorType::Epic),
              &Find("betterSupplies").Add<ChestModule>(deps.better, BetterTaps, ChestColorType::Epic),
              &Find("basicSupplies").Add<ChestModule>(deps.basic, BasicTaps, ChestColorType::Rare)},
      _coins(Find("coinPacks").Add<CoinsView>()),
      _gems(Find("gemPacks").Add<GemIAPView>()),
      _chapterPacks(Find("chapterPacks").Add<ChapterPackShelf>()) {
    Keep(_router.Subscribe<ScrollToShopSectionCommand>(this, &ShopController::ScrollToSection));
    Keep(_router.Subscribe<DisableShopScrollCommand>([this] { _scroll.SetDraggable(false); }));
    Keep(_router.Subscribe<EnableShopScrollCommand>([this] { _scroll.SetDraggable(true); }));
    // Runs last, when every view exists, so the page is filled and its notification published
    // before the first OnUpdate.
    Refresh();
}

// Only the coins and the four chests have a say; the gems and the chapter packs never light the
// dot.
bool ShopController::HasAnyNotification() const {
    return _coins.HasNotification() || std::ranges::any_of(_chests, &ChestModule::HasNotification);
}

void ShopController::PublishNotification() { _router.Publish(ShopNotificationChangedCommand{HasAnyNotification()}); }

void ShopController::OnUpdate() {
    // Stands before the check for visibility, so the packs follow the store while the page is
    // hidden too.
    _chapterPacks.UpdateStoreState();
    if (!IsShown(GetNode())) {
        PublishNotification();
        return;
    }
    Refresh();
    // The packs open on one meant for the player only at the first visit; later ones find them as they were left.
    if (!std::exchange(_hasBeenShown, true)) _chapterPacks.SnapToSegmentedPack();
}

// Publishing comes last, so that the answer is taken from chests and coins that have just been
// refreshed.
void ShopController::Refresh() {
    for (ChestModule* chest : _chests) chest->Refresh();
    _coins.Refresh();
    _gems.Refresh();
    PublishNotification();
}

void ShopController::ScrollToSection(const ScrollToShopSectionCommand& command) {
    // A shelf that the shop doesn't have leaves the page where it is.
    if (command.section != ShopSection::GemIAP && command.section != ShopSection::Coins &&
        command.section != ShopSection::BasicSupplies)
        return;
    // A chest may have been unlocked while the page was hidden, which moves all below it.
    Refresh();
    // The command's offset leaves room above the shelf, and the clamp keeps the page within its
    // ends. With a shelf at 900 and an offset of 50 the page goes to 850, or to 600 if that is its
    // extent; a shelf at 20 would give -30 and so 0.
    const float offset = Clamp(_scroll.OffsetShowing(Find(NodeOf(command.section)), 0, 0) - command.settings.offset, 0,
                               _scroll.Extent());
    if (command.settings.instant)
        _scroll.SetOffset(offset);
    else
        _scroll.SmoothScrollTo(offset, ScrollSeconds, {}, Ease::OutQuad);
}

} // namespace vg
