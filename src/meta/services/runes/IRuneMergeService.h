#pragma once

#include "data/loadout/RuneData.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/model/items/RuneUtil.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class RuneDataRepo;

/// What one merge-all made.
struct RuneMergeAllResult {
    int TotalMerges = 0;
    /// The runes that the call made and didn't merge again, the rarest first; none of them worn.
    std::vector<MergedRuneInfo> MergedRunes;
    /// None when nothing was made.
    RuneRarity HighestRarity = RuneRarity::None;
};

/// The merging of runes, as the merge popup, the merge-all button and the badges reach it. A manual merge starts with a
/// base rune, takes as many of its equals as the base's rarity needs, and makes one rune of the next rarity; merge all
/// does every merge that can be done at once. Nothing here wears a rune: the caller puts a result where the merge says.
class IRuneMergeService {
public:
    virtual ~IRuneMergeService() = default;

    /// False, with the earlier base and selection kept, for a rarity that can't be merged.
    virtual bool TryStartMerge(const RuneItemData& rune) = 0;
    virtual void Clear() = 0;
    virtual bool TrySelectRune(const RuneItemData& rune) = 0;
    virtual void DeselectRune(std::string_view runeGuid) = 0;
    /// `repo` is the repository that the service works on. On success `consumedRunes` holds the base first, then the
    /// chosen runes, and `resultRune` the new rune with the slot that it is to take; merge mode is left. False, with
    /// both empty, while the selection is incomplete; false, with merge mode left, when a rune of it is gone.
    virtual bool ExecuteMerge(RuneDataRepo& repo, std::vector<MergedRuneInfo>& consumedRunes,
                              MergedRuneInfo& resultRune) = 0;
    /// Leaves the manual selection alone.
    virtual RuneMergeAllResult MergeAll() = 0;
    virtual bool IsInMergeMode() const = 0;
    virtual bool IsBaseRune(std::string_view runeGuid) const = 0;
    virtual bool IsRuneSelected(std::string_view runeGuid) const = 0;
    /// Whether every further rune is chosen.
    virtual bool CanMerge() const = 0;
    /// Whether merge all would merge anything.
    virtual bool CanMergeAny() const = 0;
    virtual int GetSelectedCount() const = 0;
    /// The further runes that the base needs; 0 outside merge mode.
    virtual int GetMaxSelections() const = 0;
    virtual std::optional<RuneItemData> GetBaseRune() const = 0;
    /// Zeroed outside merge mode.
    virtual RuneMergeRequirement GetRequirement() const = 0;
    /// Also true for a rune already chosen, which a tap takes out again.
    virtual bool IsRuneSelectable(const RuneItemData& rune) const = 0;
    /// Whether the base and every chosen rune are still owned.
    virtual bool AreSelectedRunesValid(const RuneDataRepo& repo) const = 0;
    /// Whether the player owns enough equals of `rune`, worn or not, to merge it.
    virtual bool CanRuneBeMerged(const RuneItemData& rune) const = 0;
};

} // namespace vg
