#include "data/loadout/HeroDataRepo.h"

#include "data/common/Entries.h"

#include <algorithm>

namespace vg {

bool HeroDataRepo::MendDamage() {
    // Each copy of a hero would add its power again, and the arena's server refuses a defence that owns a hero twice.
    // The hero keeps the highest level and stars of its copies; nothing is paid back for a copy.
    const std::size_t copies =
        MergeRepeated(_runtimeData.heroes, &HeroData::id, [](HeroData& hero, const HeroData& copy) {
            hero.heroLevel = std::max(hero.heroLevel, copy.heroLevel);
            hero.starLevel = std::max(hero.starLevel, copy.starLevel);
            hero.selected = hero.selected || copy.selected;
        });
    WarnMerged("heroes", copies, "each hero keeping the highest level and stars of its copies, with nothing paid back");
    return copies > 0;
}

const HeroData* HeroDataRepo::FindHero(std::string_view heroId) const {
    return FindEntry(_runtimeData.heroes, &HeroData::id, heroId);
}

void HeroDataRepo::UnlockHero(std::string_view heroId, int starLevel, int heroLevel) {
    if (IsUnlocked(heroId)) return;
    const bool selected = std::ranges::none_of(_runtimeData.heroes, &HeroData::selected);
    _runtimeData.heroes.push_back({std::string(heroId), heroLevel, starLevel, selected});
    Commit();
}

void HeroDataRepo::SelectHero(std::string_view heroId) {
    for (HeroData& hero : _runtimeData.heroes) hero.selected = hero.id == heroId;
    Commit();
}

void HeroDataRepo::IncrementHeroLevel(std::string_view heroId) {
    if (HeroData* hero = FindEntry(_runtimeData.heroes, &HeroData::id, heroId)) Increase(hero->heroLevel);
}

void HeroDataRepo::ResetHeroLevel(std::string_view heroId) {
    if (HeroData* hero = FindEntry(_runtimeData.heroes, &HeroData::id, heroId)) Store(hero->heroLevel, 1);
}

void HeroDataRepo::IncrementHeroStar(std::string_view heroId) {
    if (HeroData* hero = FindEntry(_runtimeData.heroes, &HeroData::id, heroId)) Increase(hero->starLevel);
}

bool HeroDataRepo::TrySpendShards(std::string_view heroId, int amount) {
    int* shards = _runtimeData.shards.Find(heroId);
    return shards && TryTake(*shards, amount);
}

} // namespace vg
