#include "meta/kit/items/ItemInfoService.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoPopup.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

/// The item info popup, dressed for gear and for runes.
constexpr PopupKey SGradeItemDetailPopup = "Popup_SGradeItemDetail";
constexpr PopupKey RuneShopDetailPopup = "Popup_RuneShopDetail";

constexpr auto SGradeItemDetailSelectTap = UIAnalytics::Tap::Sent("sgrade_item_detail_select");
constexpr auto SGradeItemDetailCloseTap = UIAnalytics::Tap::Sent("sgrade_item_detail_close");

Task<> ShowUntilClosed(PopupLoader* popups, PopupKey key, ItemInfoPopupData data) {
    if (data.items.empty()) co_return;
    co_await popups->ShowUntilClosed<ItemInfoPopup>(key, std::move(data));
}

Future<> Open(TaskScope& tasks, PopupLoader& popups, PopupKey key, ItemInfoPopupData data) {
    return tasks.Spawn(ShowUntilClosed(&popups, key, std::move(data)));
}

ItemInfoPopupData GearInfo(std::vector<ItemDetails> items, bool showBottomSection) {
    return {std::move(items), showBottomSection, SGradeItemDetailSelectTap, SGradeItemDetailCloseTap};
}

} // namespace

ItemInfoService::ItemInfoService(Deps deps) : _deps(deps) {
    _tileTaps =
        _deps.router.Subscribe<ShowRewardInfoTooltipCommand>([this](const ShowRewardInfoTooltipCommand& command) {
            const Reward& reward = command.reward;
            // A reward's piece is explained at the player's own level of its slot, whatever level it comes at.
            if (reward.kind == RewardKind::Equipment) ShowGear(reward.itemId, reward.rarity);
        });
}

Future<> ItemInfoService::ShowGear(std::string_view itemId, EquipmentRarity rarity, std::optional<int> level) const {
    const auto details = _deps.describer.Gear(itemId, rarity, level);
    if (!details) return {};
    return Open(_deps.tasks, _deps.popups, SGradeItemDetailPopup, GearInfo({*details}, false));
}

Future<> ItemInfoService::ShowPrizes(std::vector<Reward> prizes) const {
    if (prizes.empty()) return {};
    return prizes.front().kind == RewardKind::Rune ? ShowRunePrizes(prizes) : ShowGearPrizes(std::move(prizes));
}

Future<> ItemInfoService::ShowGearPrizes(std::vector<Reward> prizes) const {
    // Slot by slot from the weapon on; within a slot, the ids from the last to the first in ordinal order.
    const auto slotOf = [this](const Reward& prize) {
        return EquipmentUtil::GetSlot(_deps.tables.database.equipments, prize.itemId);
    };
    std::ranges::stable_sort(prizes, [&slotOf](const Reward& a, const Reward& b) {
        const auto slotA = slotOf(a), slotB = slotOf(b);
        return slotA != slotB ? slotA < slotB : a.itemId > b.itemId;
    });
    std::vector<ItemDetails> items;
    for (const Reward& prize : prizes)
        if (auto details = _deps.describer.Gear(prize.itemId, prize.rarity)) items.push_back(std::move(*details));
    return Open(_deps.tasks, _deps.popups, SGradeItemDetailPopup, GearInfo(std::move(items), true));
}

Future<> ItemInfoService::ShowRunePrizes(const std::vector<Reward>& prizes) const {
    std::vector<ItemDetails> items;
    for (const Reward& prize : prizes) {
        auto details = _deps.describer.Rune(prize.itemId, prize.runeRarity);
        if (!details) continue;
        // The chest shows only primal runes, and says so once below; each one's card names no kind.
        details->kind.clear();
        items.push_back(std::move(*details));
    }
    return Open(_deps.tasks, _deps.popups, RuneShopDetailPopup, {std::move(items), true});
}

} // namespace vg
