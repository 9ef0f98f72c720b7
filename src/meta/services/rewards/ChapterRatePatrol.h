#pragma once

#include "meta/model/rewards/IPatrolService.h"

namespace vg {

class ChapterRewardService;
class PlayerDataRepo;
class SheetDatabaseSo;

/// A patrol that gathers nothing, and only knows the hourly rates of the last chapter won.
class ChapterRatePatrol final : public IPatrolService {
public:
    struct Deps {
        const SheetDatabaseSo& sheets;
        const PlayerDataRepo& player;
        const ChapterRewardService& overrides;
    };
    explicit ChapterRatePatrol(Deps deps) : _deps(deps) {}

    PatrolRewardResult CalculateAccumulatedRewards() const override;

private:
    Deps _deps;
};

} // namespace vg
