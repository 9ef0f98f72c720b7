#pragma once

#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "core/enums/RuneEnums.h"

namespace vg {

struct RuneData;
class RuneDataRepo;
class SheetDatabaseSo;

/// Opens each Primal slot, for good, once all ten other slots hold runes of its rarity.
class PrimalSlotUnlockService final : public IInitializable {
public:
    struct Deps {
        RuneDataRepo& runes;
        SheetDatabaseSo& tables;
    };
    explicit PrimalSlotUnlockService(Deps deps) : _deps(deps) {}

    void Initialize() override;
    void Evaluate();
    /// Every change to the runes may have filled the ordinary slots well enough.
    void OnRuneDataChanged(const RuneData&) { Evaluate(); }

    bool IsSlotUnlocked(int slotIndex) const;
    int UnlockedSlotCount() const;
    /// None for a slot that doesn't exist.
    static RuneRarity GetThresholdForSlot(int slotIndex);

private:
    /// None while a slot is empty.
    RuneRarity WeakestOrdinaryRune() const;

    Deps _deps;
    Subscription _changes;
};

} // namespace vg
