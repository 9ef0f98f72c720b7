/*
 * Runs one showing of the bag: it loads the popup, gives it the sorted rewards as tiles and waits
 * for it to close. Switching the order or opening a chest builds the whole record again and
 * redraws the open popup.
 */
#include "meta/screens/profile/PlayerBagHandler.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/screens/profile/PlayerBagPopup.h"
#include "meta/screens/rewards/ChoiceChestHandler.h"
#include "meta/services/profile/PlayerBagService.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> PlayerBagHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<PlayerBagPopup>();
    if (_popup) co_await _popup->ShowUntilClosed(BuildData());
    _popup = nullptr;
}

PlayerBagPopupData PlayerBagHandler::BuildData() {
    GameLogger::Log("BAG", "[PlayerBag] RefreshPopup, mode={0}", EnumName(_deps.sortSettings.CurrentMode()));
    PlayerBagPopupData data{.sortMode = _deps.sortSettings.CurrentMode(),
                            .onSortToggled = Bind(this, &PlayerBagHandler::ToggleSort)};
    for (const Reward& reward : _deps.bag.GetSortedRewards()) {
        BagItemDisplayData item{_deps.display.ToRewardItemData(reward), PlayerBagService::IsChoiceChest(reward)};
        // Each chest's tap holds its own copy of the reward, as the sorted list is gone by the
        // time of the tap. Other rewards keep the tap that the display service gave them, if any.
        if (item.isActionable) item.rewardData.onClick = Bind([this, reward] { return OpenChest(reward); });
        data.items.push_back(std::move(item));
    }
    return data;
}

void PlayerBagHandler::ToggleSort() {
    const BagSortMode former = _deps.sortSettings.CurrentMode();
    _deps.sortSettings.Toggle();
    GameLogger::Log("BAG", "[PlayerBag] Sort toggled: {0} → {1}", EnumName(former),
                    EnumName(_deps.sortSettings.CurrentMode()));
    _popup->DisplayItems(BuildData());
}

Task<> PlayerBagHandler::OpenChest(Reward chest) {
    switch (chest.kind) {
    case RewardKind::ChoiceChest:
    case RewardKind::SgradeChoiceChest: co_await _deps.choiceChest.Execute(chest.kind, chest.rarity); break;
    case RewardKind::RuneChoiceChest:
    // Rune chests carry their rarity in a field of their own; the gear chests above use the plain
    // one.
    case RewardKind::PrimalRuneChoiceChest: co_await _deps.choiceChest.Execute(chest.kind, chest.runeRarity); break;
    case RewardKind::HeroShardChoiceChest:
        co_await _deps.choiceChest.Run(&ChoiceChestHandler::ExecuteForHero, chest.kind);
        break;
    // Any other kind opens nothing, so the grid isn't rebuilt either.
    default: co_return;
    }
    // The popup may have closed during the wait, which leaves the pointer null.
    if (_popup) _popup->DisplayItems(BuildData());
}

} // namespace vg
