/*
 * Keeps the player's runes in one list, looked up by guid, and the primal slots as separate flags.
 * Reads hand out copies of runes, so a change to the list goes through the methods here, which
 * finish with one of the base's commit or store calls. A worn rune carries both a flag and a slot
 * index, and the methods that equip, unequip or mend set the two together.
 */
#include "data/loadout/RuneDataRepo.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/text/GuidSource.h"
#include "core/enums/BaseRarity.h"
#include "core/messages/QuestMessages.h"
#include "data/common/Entries.h"

namespace vg {
namespace {

// The position in this array is the slot index that callers pass, so the order must stay as it is.
constexpr bool RuneData::* PrimalSlots[] = {&RuneData::primalSlot0Unlocked, &RuneData::primalSlot1Unlocked,
                                            &RuneData::primalSlot2Unlocked};

bool IsPrimalSlot(int index) { return index >= 0 && index < std::ssize(PrimalSlots); }

} // namespace

bool RuneDataRepo::MendDamage() {
    // A copy of a rune (its id and rarity under its guid) would add the rune's bonus again from whichever slot it sits
    // in. The rune keeps the slot, its own or else the copy's, and the copy is taken off.
    const std::size_t renewed =
        RenewRepeated(_runtimeData.items, &RuneItemData::RuneGuid, [this](RuneItemData& copy, RuneItemData& first) {
            copy.RuneGuid = _deps.guids.NewGuid();
            // Another rune that merely shared the guid has its new one by now, and stays worn
            // where it was.
            if (copy.RuneId != first.RuneId || copy.Rarity != first.Rarity) return;
            // With the first off and the copy in slot 2, the first ends in slot 2. With the first
            // in slot 0 and the copy in slot 2, the first stays in 0 and slot 2 is left empty.
            if (!first.IsEquipped && copy.IsEquipped) {
                first.IsEquipped = true;
                first.EquippedSlotIndex = copy.EquippedSlotIndex;
            }
            copy.IsEquipped = false;
            copy.EquippedSlotIndex = RuneItemData::NoSlot;
        });
    if (renewed > 0)
        GameLogger::LogWarning(
            "DATA", "[RuneData] Gave {} rune(s) whose guid another held a new one; each copy of a rune is off",
            renewed);
    return renewed > 0;
}

RuneDataRepo::RuneDataRepo(Deps deps, SaveSlot slot) : DataRepo(std::move(slot)), _deps(deps) {
    _runtimeData.items.push_back({"rune_orb_projectiles", _deps.guids.NewGuid(), RuneRarity::Normal});
}

std::string RuneDataRepo::AddRune(std::string runeId, RuneRarity rarity) {
    std::string guid = _deps.guids.NewGuid();
    // The guid is copied, not moved, because it is returned below. The fields left out keep their
    // defaults, so a new rune is off and has no slot.
    _runtimeData.items.push_back({std::move(runeId), guid, rarity});
    Commit();

    // Quests are told the base rarity, so whatever rarity maps to Epic counts as an epic rune and
    // sends a third message.
    const RuneBaseRarity baseRarity = ToBaseRarity(rarity);
    Router& router = _deps.router;
    router.Publish(TrackQuestCommand{ChallengeType::GetRune, 1});
    if (baseRarity == RuneBaseRarity::Epic) router.Publish(TrackQuestCommand{ChallengeType::GetEpicRune, 1});
    router.Publish(TrackQuestCommand{ChallengeType::GetSingleQualityRune, static_cast<int>(baseRarity)});
    return guid;
}

bool RuneDataRepo::RemoveRuneByGuid(std::string_view guid) {
    return CommitIf(RemoveEntry(_runtimeData.items, &RuneItemData::RuneGuid, guid));
}

std::optional<RuneItemData> RuneDataRepo::TryGetRuneByGuid(std::string_view guid) const {
    return CopyEntry(_runtimeData.items, &RuneItemData::RuneGuid, guid);
}

std::vector<RuneItemData> RuneDataRepo::GetEquippedRunes() const {
    return CopyEntries(_runtimeData.items, &RuneItemData::IsEquipped, true);
}

bool RuneDataRepo::SetRuneSlotIndex(std::string_view guid, int slotIndex) {
    RuneItemData* rune = FindEntry(_runtimeData.items, &RuneItemData::RuneGuid, guid);
    if (!rune) return false;
    // The flag is set before Store, so that both fields are in place when the change is stored.
    rune->IsEquipped = true;
    Store(rune->EquippedSlotIndex, slotIndex);
    return true;
}

bool RuneDataRepo::UnequipRuneByGuid(std::string_view guid) {
    RuneItemData* rune = FindEntry(_runtimeData.items, &RuneItemData::RuneGuid, guid);
    // A rune that is already off gives false, since nothing changes.
    if (!rune || !rune->IsEquipped) return false;
    rune->IsEquipped = false;
    Store(rune->EquippedSlotIndex, RuneItemData::NoSlot);
    return true;
}

bool RuneDataRepo::IsPrimalSlotUnlocked(int slotIndex) const {
    // The range check must come first: an index of -1 or 3 then reads as locked instead of
    // reaching outside the array.
    return IsPrimalSlot(slotIndex) && _runtimeData.*PrimalSlots[slotIndex];
}

void RuneDataRepo::UnlockPrimalSlot(int slotIndex) {
    if (IsPrimalSlot(slotIndex) && StoreIfChanged(_runtimeData.*PrimalSlots[slotIndex], true))
        GameLogger::Log("RUNE", "[Rune] Primal slot {0} unlocked", slotIndex);
}

} // namespace vg
