/*
 * Serves the level-up choice: rerolls, paid for or by advert, healing, a moment of invulnerability
 * and the reports to analytics. Offers made here are reported through Suggest, while offers and
 * selections made elsewhere arrive as router events. The reroll budget lives in a component on the
 * hero, looked up anew for each use, and calls that find none fall back to zero, false or an empty
 * offer.
 */
#include "battle/setup/run/LevelUpSupport.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IGameplayAnalytics.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "engine/ecs/World.h"

namespace vg {

LevelUpSupport::LevelUpSupport(Deps deps) : _deps(deps) {
    // The scope keeps both subscriptions, and their handlers use this object, so it must live as
    // long as they do.
    deps.tasks.Keep(_deps.router.Subscribe<ItemSelectedEventData>(this, &LevelUpSupport::OnItemSelected));
    deps.tasks.Keep(_deps.router.Subscribe<ItemsSuggestedEventData>(
        [this](const ItemsSuggestedEventData& offer) { _deps.analytics.OnItemsSuggested(offer.items); }));
}

int LevelUpSupport::GetRerollCount() const { return Rerolls() ? Rerolls()->GetTotalRerolls() : 0; }

ItemOffer LevelUpSupport::Reroll(int rerollIndex) {
    _deps.analytics.OnReroll(false);
    if (!Rerolls()) return {};
    Rerolls()->SpendReroll(rerollIndex);
    // The ids of items already acquired go into the selection of the new three.
    return Suggest(_deps.offers->SelectThreeItems(_deps.acquisitions.GetAcquiredItemIds(AcquiredEntryType::Item)));
}

bool LevelUpSupport::CanAdReroll() const {
    return _deps.ads.IsRewardedReady() && Rerolls() && Rerolls()->HasAdReroll();
}

Task<RewardedAdResult> LevelUpSupport::WatchAdForRerollAsync() {
    // Asked again here, since readiness may have changed since the button was drawn.
    if (!CanAdReroll()) co_return {};
    RewardedAdResult advert;
    try {
        advert = co_await _deps.ads.ShowRewardedWithAdFreeAsync("reroll");
    } catch (...) {
        GameLogger::LogException("ADS");
    }
    // A failed advert ends here too, with the default result, and the advert reroll stays unspent.
    if (!advert.rewarded) co_return {};
    // Looked up again after the wait, as the component may have gone while the advert played.
    if (Rerolls()) Rerolls()->ConsumeAdReroll();
    co_return advert;
}

// Spends nothing itself: WatchAdForRerollAsync has already used up the advert reroll, so call this
// only after a rewarded result.
ItemOffer LevelUpSupport::PerformAdReroll() {
    _deps.analytics.OnReroll(true);
    return Suggest(
        _deps.offers->SelectThreeItemsHighRarity(_deps.acquisitions.GetAcquiredItemIds(AcquiredEntryType::Item)));
}

void LevelUpSupport::PublishHealByPercentage(float percentage) {
    _deps.world.Publish(HealByPercentageRequest{percentage});
}

void LevelUpSupport::TriggerLevelUpInvulnerability() {
    const auto* rune = _deps.world.Find<IronRuneComponent>(_hero.First());
    // A rune with a duration of 0 grants nothing, and no request is sent.
    if (rune && rune->levelUpInvulnerabilityDuration > 0)
        _deps.world.Publish(ApplyInvulnerabilityRequest{rune->levelUpInvulnerabilityDuration});
}

// Null when the hero has no RerollComponent, so callers must check before use.
RerollComponent* LevelUpSupport::Rerolls() const { return _deps.world.Find<RerollComponent>(_hero.First()); }

ItemOffer LevelUpSupport::Suggest(ItemOffer items) {
    _deps.analytics.OnItemsSuggested(items);
    return items;
}

void LevelUpSupport::OnItemSelected(const ItemSelectedEventData& selection) {
    _deps.world.Publish(ItemRequest{selection.itemId});
    _deps.analytics.OnItemSelected(selection.itemId);
}

} // namespace vg
