#pragma once

#include "shop/chests/ChestService.h"

namespace vg {

class BasicSuppliesDataRepo;
class BetterSuppliesDataRepo;
class IFTUEService;
class INotificationService;
class KeyValueSettings;
class SGradePityDataRepo;

/// The cheapest gear chest. Until the tutorial has shown the shop, it always holds the pistol.
class BasicSuppliesService final : public ChestService {
public:
    struct Deps {
        const ChestCounter& counter;
        BasicSuppliesDataRepo& repo;
        IFTUEService& tutorial;
    };
    explicit BasicSuppliesService(Deps deps);

    int GetAdClaimsRemaining(DateTime utcNow) const override;

private:
    ChestRoll Roll(bool owesEpic) override;
    Reward PickPrize(const ChestRoll& roll) override;
    void RecordAdWatch(DateTime utcNow) override;

    Deps _deps;
};

/// The gear chest for keys and one advert a day. Its first opening on a device is never an Epic.
class BetterSuppliesService final : public ChestService {
public:
    struct Deps {
        const ChestCounter& counter;
        BetterSuppliesDataRepo& repo;
        KeyValueSettings& settings;
        INotificationService& notifications;
    };
    explicit BetterSuppliesService(Deps deps);

    PityProgress GetPityProgress() const override;
    int GetAdClaimsRemaining(DateTime utcNow) const override;

private:
    ChestRoll Roll(bool owesEpic) override;
    void RecordAdWatch(DateTime utcNow) override;

    Deps _deps;
};

/// The premium gear chest, with pity for Epics and for S-tier pieces.
class SGradeSuppliesService final : public ChestService {
public:
    struct Deps {
        const ChestCounter& counter;
        SGradePityDataRepo& pity;
    };
    explicit SGradeSuppliesService(Deps deps);

    PityProgress GetPityProgress() const override;

private:
    ChestRoll Roll(bool owesEpic) override;

    SGradePityDataRepo& _pity;
};

} // namespace vg
