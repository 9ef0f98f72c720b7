/*
 * Answers which hero is selected, from the save or from a provider that overrides it for a while.
 * The other getters build on GetSelectedHero, so an override reaches them too, and they fall back
 * to the saved hero where it names none.
 */
#include "meta/services/heroes/SelectedHeroProvider.h"

#include "config/tables/FindRow.h"
#include "meta/model/items/HeroUtil.h"

#include <algorithm>

namespace vg {

namespace {

const HeroData* FindSavedSelection(const HeroDataRepo& heroes) {
    return FindRow(heroes.GetData().heroes, &HeroData::selected, true);
}

} // namespace

std::optional<HeroData> SelectedHeroProvider::GetSelectedHero() const {
    // An override's answer is final here, even when it is empty.
    if (_override) return _override->GetSelectedHero();
    const HeroData* selected = FindSavedSelection(_deps.heroes);
    return selected ? std::optional(*selected) : std::nullopt;
}

std::vector<HeroData> SelectedHeroProvider::GetOwnedHeroes() const {
    std::vector<HeroData> owned = _deps.heroes.GetData().heroes;
    const auto selected = std::ranges::find_if(owned, &HeroData::selected);
    // Replaced in the copy, so the order stays and the save is untouched. With no hero marked as
    // selected, the override does not appear in the list.
    if (selected != owned.end()) *selected = GetSelectedHero().value_or(*selected);
    return owned;
}

std::string SelectedHeroProvider::GetSelectedOrDefaultHeroId() const {
    // A stand-in that names nobody leaves the saved choice in place, and a choice without a name counts as none.
    if (const std::optional<HeroData> hero = GetSelectedHero(); hero && !hero->id.empty()) return hero->id;
    const HeroData* saved = FindSavedSelection(_deps.heroes);
    return saved && !saved->id.empty() ? saved->id : std::string(HeroUtil::DefaultHeroId);
}

Guard SelectedHeroProvider::SetProviderOverride(const ISelectedHeroProvider& provider) {
    _override = &provider;
    return Guard([this, &provider] {
        // Only the provider's own guard clears it: if a second provider has taken over, the end of
        // the first guard leaves it in place. An earlier override does not come back. The guard
        // holds plain pointers, so the provider and this object must outlive it.
        if (_override == &provider) _override = nullptr;
    });
}

} // namespace vg
