#pragma once

#include "data/loadout/RuneData.h"
#include "data/store/DataRepo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class GuidSource;
class Router;

/// The player's runes and primal slots. An operation that gives false has changed nothing.
class RuneDataRepo final : public DataRepo<RuneData> {
public:
    struct Deps {
        GuidSource& guids;
        Router& router;
    };
    /// A new player owns one rune.
    RuneDataRepo(Deps deps, SaveSlot slot);

    /// Reports the new rune to the quests, and returns its guid.
    std::string AddRune(std::string runeId, RuneRarity rarity);
    bool RemoveRuneByGuid(std::string_view guid);
    std::optional<RuneItemData> TryGetRuneByGuid(std::string_view guid) const;
    std::vector<RuneItemData> GetEquippedRunes() const;

    /// Equips the rune. Whether the slot is free is the caller's affair.
    bool SetRuneSlotIndex(std::string_view guid, int slotIndex);
    bool UnequipRuneByGuid(std::string_view guid);

    bool IsPrimalSlotUnlocked(int slotIndex) const;
    void UnlockPrimalSlot(int slotIndex);

private:
    /// A guid names one rune: a rune whose guid an earlier one holds gets a new one.
    bool MendDamage() override;

    Deps _deps;
};

} // namespace vg
