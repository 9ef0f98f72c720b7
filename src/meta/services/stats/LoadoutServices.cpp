/*
 * Gives a battle the effects, granted items and component values of the worn gear, the runes and
 * the hero. Most methods read the saved loadout as they are called, then hand it to LoadoutRules
 * for effects or to LoadoutDecorator for components. Granted items and rune fields are looked up
 * in the effect files by id and rarity. EquipmentStatsService differs: it works on the gear it
 * took in its constructor.
 */
#include "meta/services/stats/LoadoutServices.h"

#include "base/containers/Append.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "meta/model/loadout/SavedLoadout.h"

namespace vg {

// Refills a member and returns a reference to it, so a later call also changes what an earlier
// caller still holds.
const std::vector<ItemEffect>& EquipmentEffectsService::GetEquipmentEffects() const {
    _deps.rules.FillGearStats(_deps.saved.Read(), _equipmentEffectsCache);
    return _equipmentEffectsCache;
}

const std::vector<ItemEffect>& EquipmentEffectsService::GetCustomEquippedEffects() const {
    _deps.rules.FillGearBonuses(_deps.saved.Read(), _customEffectsCache);
    return _customEffectsCache;
}

std::vector<EquippedGameItem> EquipmentEffectsService::GetEquippedItems() const {
    return _deps.saved.ReadSkills().gear;
}

std::vector<std::string> EquipmentEffectsService::GetGrantedItems() const {
    std::vector<std::string> items;
    // Nothing here filters repeats, so an item that two worn pieces grant is listed for both.
    for (const EquippedGameItem& item : GetEquippedItems())
        Append(items, _deps.effects.GetAllGrantedItems(item.equipmentId, item.rarity));
    return items;
}

// The provider is called during construction, so it must be able to answer by then. A change of
// gear needs a new instance to be seen.
EquipmentStatsService::EquipmentStatsService(Deps deps)
    : _deps(deps), _cachedEquippedItems{.gear = deps.equipment.GetEquippedItems()} {}

std::vector<ItemEffect> EquipmentStatsService::GetCustomEquippedEffects() const {
    return _deps.rules.GearBonuses(_cachedEquippedItems);
}

void EquipmentStatsService::Decorate(auto& component) const {
    _deps.decorator.Decorate(component, _cachedEquippedItems);
}
void EquipmentStatsService::DecorateWeaponComponent(WeaponComponent& weapon) const { Decorate(weapon); }
void EquipmentStatsService::DecorateBodyArmourComponent(BodyArmourComponent& bodyArmour) const { Decorate(bodyArmour); }
void EquipmentStatsService::DecorateAmuletComponent(AmuletComponent& amulet) const { Decorate(amulet); }
void EquipmentStatsService::DecorateBeltComponent(BeltComponent& belt) const { Decorate(belt); }
void EquipmentStatsService::DecorateGlovesComponent(GlovesComponent& gloves) const { Decorate(gloves); }
void EquipmentStatsService::DecorateBootsComponent(BootsComponent& boots) const { Decorate(boots); }

// The return type is deduced from the body, so this definition has to stand above the getters that
// call it.
auto RuneStatService::Gather(auto lookUp) const {
    // Takes the list type from the return type of the lookup. The call inside decltype is not
    // evaluated, so the empty arguments never reach the effect file.
    decltype((_deps.effects.*lookUp)({}, {})) all;
    for (const Loadout::Rune& rune : _deps.saved.Read().runes)
        Append(all, (_deps.effects.*lookUp)(rune.runeId, rune.rarity));
    return all;
}

// A value that is present ends the search, even if it is false or 0. If the first rune lacks the
// field, the second gives 3 and the third gives 5, the result is 3. When no worn rune has it, the
// result is false or 0.
template <class T> T RuneStatService::GetEquippedRuneField(std::string_view name) const {
    for (const Loadout::Rune& rune : _deps.saved.Read().runes)
        if (const auto value = _deps.effects.TryGetCustomField<T>(rune.runeId, rune.rarity, name)) return *value;
    return T{};
}

std::vector<ItemEffect> RuneStatService::GetRuneEffects() const { return _deps.rules.Runes(_deps.saved.Read()); }

std::vector<SkillRarityPercentage> RuneStatService::GetSkillRarityPercentages() const {
    return Gather(&RuneEffectsCsvLoader::GetSkillRarityPercentages);
}

std::vector<SkillTypePercentage> RuneStatService::GetSkillTypePercentages() const {
    return Gather(&RuneEffectsCsvLoader::GetSkillTypePercentages);
}

std::vector<std::string> RuneStatService::GetGrantedItems() const {
    return Gather(&RuneEffectsCsvLoader::GetAllGrantedItems);
}

bool RuneStatService::ForceFirstSelectionLegendary() const {
    return GetEquippedRuneField<bool>("fourLeafFirstSelectionLegendary");
}

int RuneStatService::ConsecutiveLowRarityThreshold() const {
    return GetEquippedRuneField<int>("fourLeafConsecutiveLowRarityCount");
}

// Reads the save on each call, so a rune changed between two calls shows in the second, unlike the
// gear above.
void RuneStatService::Decorate(auto& component) const { _deps.decorator.Decorate(component, _deps.saved.Read()); }
void RuneStatService::DecorateIronRuneComponent(IronRuneComponent& iron) const { Decorate(iron); }
void RuneStatService::DecoratePrimalRuneComponent(PrimalRuneComponent& primal) const { Decorate(primal); }
void RuneStatService::DecorateCoreRuneComponent(CoreRuneComponent& core) const { Decorate(core); }
void RuneStatService::DecoratePhaseRuneComponent(PhaseRuneComponent& phase) const { Decorate(phase); }

std::vector<ItemEffect> HeroStatService::GetSelectedHeroEffects() const {
    return _deps.rules.Heroes(_deps.saved.Read());
}

// Swaps the hero in a local copy of the loadout, so asking about a hero at level 10 with 2 stars
// leaves the save as it is. The rest of the loadout still goes to the rules unchanged.
std::vector<ItemEffect> HeroStatService::GetSpecificHeroEffects(std::string_view heroId, int level, int star) const {
    Loadout loadout = _deps.saved.Read();
    loadout.hero = HeroData{.id = std::string(heroId), .heroLevel = level, .starLevel = star};
    return _deps.rules.Heroes(loadout);
}

void HeroStatService::DecorateHeroAbilityComponent(HeroAbilityComponent& ability) const {
    _deps.decorator.Decorate(ability, _deps.saved.Read());
}

} // namespace vg
