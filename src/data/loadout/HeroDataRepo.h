#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/Tally.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One hero that the player owns: its level, its stars, and whether it is the one that fights.
struct HeroData {
    std::string id;
    int heroLevel = 1;
    int starLevel = 0;
    bool selected = false;
};
BOOST_DESCRIBE_STRUCT(HeroData, (), (id, heroLevel, starLevel, selected))

struct HeroShard {
    std::string id;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(HeroShard, (), (id, amount))
using HeroShardStacks = Tally<HeroShard, &HeroShard::id, &HeroShard::amount>;

struct HeroesData {
    int dataVersion = 1;
    std::vector<HeroData> heroes; ///< In the order of unlocking.
    HeroShardStacks shards;       ///< Also of heroes that are still locked.
    int heroScrolls = 0;
};
BOOST_DESCRIBE_STRUCT(HeroesData, (), (dataVersion, heroes, shards, heroScrolls))
VG_DESCRIBE_RANGES(HeroesData, {"heroes", 0, ValueRanges::Holdings}, {"shards", 0, ValueRanges::Holdings})

/// The player's heroes, and the shards and scrolls that improve them. Changes to a locked hero are ignored.
class HeroDataRepo final : public DataRepo<HeroesData> {
public:
    using DataRepo::DataRepo;

    /// Null while the hero is locked.
    const HeroData* FindHero(std::string_view heroId) const;
    bool IsUnlocked(std::string_view heroId) const { return FindHero(heroId) != nullptr; }
    /// Selects the hero too, if no other is selected. A hero that is already unlocked stays as it is.
    void UnlockHero(std::string_view heroId, int starLevel, int heroLevel);
    /// Selecting a locked hero leaves none selected.
    void SelectHero(std::string_view heroId);

    void IncrementHeroLevel(std::string_view heroId);
    void ResetHeroLevel(std::string_view heroId);
    void IncrementHeroStar(std::string_view heroId);

    int GetShardAmount(std::string_view heroId) const { return _runtimeData.shards.Get(heroId); }
    void AddShards(std::string_view heroId, int amount) { Increase(_runtimeData.shards.Ensure(heroId), amount); }
    bool TrySpendShards(std::string_view heroId, int amount);

    int GetHeroScrolls() const { return _runtimeData.heroScrolls; }
    void AddHeroScrolls(int amount) { Increase(_runtimeData.heroScrolls, amount); }
    bool TrySpendHeroScrolls(int amount) { return TryTake(_runtimeData.heroScrolls, amount); }

private:
    /// A hero is owned once: a hero that the file lists again keeps one row, with the best of its copies.
    bool MendDamage() override;
};

} // namespace vg
