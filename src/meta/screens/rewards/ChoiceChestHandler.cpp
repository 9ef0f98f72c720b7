/*
 * Runs one opening of choice chests from the count owned to the rewards received. Open gathers the
 * chests and what they offer, shows the popup and waits for it to close; meanwhile
 * HandleUseClicked confirms the picks, opens the chests and hides the popup, which lets Open go on
 * to hand over _granted. The two halves share their state through the members, so _chest and
 * _items must stay unchanged while the popup is up.
 */
#include "meta/screens/rewards/ChoiceChestHandler.h"

#include "core/text/Loc.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/rewards/RewardKinds.h"
#include "meta/screens/rewards/ChoiceChestPopup.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

struct Wording {
    RewardKind kind;
    std::string_view title;       ///< Filled with the rarity.
    std::string_view instruction; ///< Filled with the count and the rarity.
};

// Each kind passed to Open needs a row here, because the search result is used without a check for
// a miss.
constexpr Wording Wordings[] = {
    {RewardKind::ChoiceChest, "ChoiceChest/EquipmentChoiceChest", "ChoiceChest/ChooseEquipment"},
    {RewardKind::SgradeChoiceChest, "ChoiceChest/SGradeEquipmentChoiceChest", "ChoiceChest/ChooseEquipment"},
    {RewardKind::RuneChoiceChest, "ChoiceChest/RuneChoiceChest", "ChoiceChest/ChooseRunes"},
    {RewardKind::PrimalRuneChoiceChest, "ChoiceChest/PrimalRuneChoiceChest", "ChoiceChest/ChooseRunes"},
    {RewardKind::HeroShardChoiceChest, "Reward/heroShardChoiceChest/Name", "ChoiceChest/ChooseHeroCards"},
};

} // namespace

Task<> ChoiceChestHandler::Execute(RewardKind kind, EquipmentRarity rarity) {
    co_await Open({.kind = kind, .rarity = rarity});
}

Task<> ChoiceChestHandler::Execute(RewardKind kind, RuneRarity rarity) {
    co_await Open({.kind = kind, .runeRarity = rarity});
}

Task<> ChoiceChestHandler::ExecuteForHero(RewardKind kind) { co_await Open({.kind = kind}); }

Task<> ChoiceChestHandler::Open(Reward chest) {
    _chest = chest.WithAmount(_deps.chests.CountOwned(chest));
    _items = _deps.chests.BuildEligibleItems(_chest);
    // With no chest owned or nothing to offer, this ends before a popup is loaded.
    if (_chest.amount <= 0 || _items.empty()) co_return;
    _popup = _deps.popups.GetOrLoad<ChoiceChestPopup>();
    if (!_popup) co_return;

    const Wording& wording = *std::ranges::find(Wordings, _chest.kind, &Wording::kind);
    const std::string rarity = ToDisplayName(LadderRarity(_chest));
    RewardItemData chestTile = _deps.display.ToRewardItemData(_chest);
    // The chest's own tile does not react to taps here.
    chestTile.onClick = nullptr;

    co_await _popup->ShowUntilClosed({.title = Loc::Format(wording.title, rarity),
                                      .instruction = Loc::Format(wording.instruction, _chest.amount, rarity),
                                      .chest = chestTile,
                                      .items = _deps.display.ToRewardItemDataList(_items),
                                      .pickBudget = _chest.amount,
                                      .onUse = Bind(this, &ChoiceChestHandler::HandleUseClicked)});
    co_await _deps.rewardHandler.Execute(_granted);
}

Task<> ChoiceChestHandler::HandleUseClicked(std::vector<int> counts) {
    // A second press while the question is open is dropped; the guard holds for the rest of this
    // coroutine, whichever way it ends.
    if (_isAsking) co_return;
    const Guard asking = Guard::Raise(_isAsking);
    // The title is the same plain word in every language.
    const bool confirmed = co_await AskToConfirm(_deps.popups, "Notice", Loc::Get("ChoiceChest/ConfirmSelection"));
    // The choice may have been closed while the question was up, and then no chest is opened.
    if (!confirmed || !_popup->IsShowing()) co_return;

    std::vector<Reward> picks;
    // The counts follow the order of _items, from which the popup's cells were built. Counts of 0,
    // 2 and 1 give three rewards with those amounts, the zero included.
    for (std::size_t item = 0; item < counts.size(); ++item) picks.push_back(_items[item].WithAmount(counts[item]));
    _granted = _deps.chests.Open(_chest, picks);
    // Hiding comes last: it ends the wait in Open, which then reads _granted.
    _popup->Hide();
}

} // namespace vg
