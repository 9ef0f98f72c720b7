#pragma once

#include "shop/chests/ChestService.h"

namespace vg {

class RuneChestPityDataRepo;
class RuneUnlockProvider;

/// The chest of runes, with pity for Epics and for primal runes. It opens with the rune feature.
class RuneChestService final : public ChestService {
public:
    struct Deps {
        const ChestCounter& counter;
        RuneChestPityDataRepo& pity;
        const RuneUnlockProvider& runes;
    };
    explicit RuneChestService(Deps deps);

    bool IsUnlocked() const override;
    PityProgress GetPityProgress() const override;

private:
    ChestRoll Roll(bool owesEpic) override;
    bool HasStock() const override;
    Reward PickPrize(const ChestRoll& roll) override;
    std::vector<Reward> ListPrizes(const ChestRoll& roll) const override;

    Deps _deps;
};

} // namespace vg
