/*
 * Works out which notice each loadout section should show, asking the services afresh on every
 * call and caching nothing. A change in any of the watched repos is passed on as one OnChanged
 * signal without saying which repo it was, so listeners have to ask again for what they show.
 */
#include "meta/screens/loadout/LoadoutNotices.h"

#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/runes/IRuneMergeService.h"
#include "meta/services/runes/IRuneService.h"
#include "meta/tutorial/UnlockProviders.h"

#include <algorithm>

namespace vg {

LoadoutNotices::LoadoutNotices(Deps deps) : _deps(deps) {
    // Accepts repos of different types and drops the data each one sends; the subscriptions are
    // kept in _changes.
    const auto watch = [this](auto&... repos) {
        (_changes.push_back(repos.OnDataChanged.Subscribe([this](const auto&) { OnChanged.Emit(); })), ...);
    };
    watch(deps.gearRepo, deps.inventoryRepo, deps.runeRepo, deps.heroRepo, deps.evolutionRepo, deps.playerRepo);
}

Notice LoadoutNotices::ForGearMerge() const {
    // CheckMergeable is called once, and the predicate it returns is then tried on the items until
    // one passes.
    const bool mergeable = std::ranges::any_of(_deps.gearRepo.GetData().items, _deps.gearMerge.CheckMergeable());
    return mergeable ? Notice::Improve : Notice::None;
}

Notice LoadoutNotices::ForGear() const {
    if (!_deps.gear.IsFeatureActive()) return Notice::None;
    // Improve outranks Better: with both a possible level-up and a better piece to equip, the
    // result is Improve.
    if (_deps.gear.CanLevelUpAnyEquipped() || ForGearMerge() != Notice::None) return Notice::Improve;
    return _deps.gear.HasBetterEquipment() ? Notice::Better : Notice::None;
}

Notice LoadoutNotices::ForRuneMerge() const {
    return _deps.runeUnlock.IsUnlocked() && _deps.runeMerge.CanMergeAny() ? Notice::Improve : Notice::None;
}

Notice LoadoutNotices::ForRunes() const {
    // ForRuneMerge already includes the unlock check, so locked runes fall through to None below.
    if (ForRuneMerge() != Notice::None) return Notice::Improve;
    return _deps.runeUnlock.IsUnlocked() && _deps.runes.HasBetterRune() ? Notice::Better : Notice::None;
}

Notice LoadoutNotices::ForHeroes() const { return _deps.heroUnlock.IsUnlocked() ? ForAnyHero() : Notice::None; }

Notice LoadoutNotices::ForAnyHero() const {
    // A hero to unlock outranks level and star upgrades, which share one notice.
    if (_deps.heroes.CanAnyHeroUnlock()) return Notice::New;
    return _deps.heroes.CanAnyHeroLevelUp() || _deps.heroes.CanAnyHeroUpgradeStar() ? Notice::Better : Notice::None;
}

bool LoadoutNotices::HasAny() const {
    // The tab calls to a hero to unlock or raise even while the heroes' section is still shut.
    return ForGear() != Notice::None || ForRunes() != Notice::None || ForAnyHero() != Notice::None;
}

} // namespace vg
