/*
 * Shows a popup with one row for each place that gives hero cards, and carries out the tap on a
 * row. Execute builds the rows and waits for the popup to close; the taps arrive during that wait
 * and end in GoTo. The caller's callback is kept in a member so that GoTo can reach it.
 */
#include "meta/screens/heroes/GetHeroCardsHandler.h"

#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/screens/heroes/IHeroCardSource.h"
#include "meta/services/heroes/HeroService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {

Task<> GetHeroCardsHandler::Execute(std::string heroId, std::function<void()> onNavigate) {
    // Replaced on each call, also by an empty function, so a callback from an earlier call cannot
    // run for this popup.
    _onNavigate = std::move(onNavigate);
    co_await _deps.popups.ShowUntilClosed<GetHeroCardsPopup>(
        {.title = Loc::Format("GetHeroCards/Cards", _deps.heroes.GetDisplayInfo(heroId).name),
         .cardReward = _deps.display.ToRewardItemData(Reward::HeroShard(heroId, 1)),
         .ownedCards = _deps.heroes.GetShardAmount(heroId),
         .requiredCards = _deps.heroes.GetShardProgressTarget(heroId),
         .rows = BuildRows()});
}

std::vector<GetHeroCardsRowModel> GetHeroCardsHandler::BuildRows() {
    // The pointers are sorted in a copy, which leaves the list of sources in its own order.
    // Sources with the same place keep their relative order.
    std::vector<IHeroCardSource*> sources(_deps.sources.begin(), _deps.sources.end());
    std::ranges::stable_sort(sources, {}, [](const IHeroCardSource* source) { return source->Describe().place; });

    std::vector<GetHeroCardsRowModel> rows;
    for (IHeroCardSource* source : sources) {
        const HeroCardSourceInfo info = source->Describe();
        rows.push_back({.name = std::string(EnumName(info.place)),
                        .title = Loc::Get(info.titleKey),
                        .description = Loc::Get(info.descriptionKey),
                        .icon = std::string(info.icon),
                        .isActive = source->IsActive(),
                        .onGo = Bind([this, source] { GoTo(*source); })});
    }
    return rows;
}

void GetHeroCardsHandler::GoTo(IHeroCardSource& source) {
    // A refusal returns before anything is hidden, so the popup stays open and another place can
    // be chosen.
    if (const auto refusal = source.Refusal()) {
        _deps.router.Publish(*refusal);
        return;
    }
    if (_onNavigate) _onNavigate();
    _deps.popups.FindCached(GetHeroCardsPopup::Key)->Hide();
    // The tab is switched before the source opens, so that Open runs with its tab already
    // requested.
    _deps.router.Publish(NavigateToTabCommand{source.Describe().tab});
    source.Open();
}

} // namespace vg
