/*
 * Turns taps on pieces into calls on the merge service: a pick starts a merge or feeds the one
 * under way, and a drop takes a piece out again. The merging methods follow a merge with the step
 * that puts the loadout in order. Both kinds of piece are instantiated at the end, which the
 * header's extern declarations rely on.
 */
#include "meta/screens/merge/PieceMergePolicy.h"

#include "meta/model/items/RarityLadder.h"

#include <algorithm>
#include <string>

namespace vg {

template <class Piece> bool PieceMergePolicy<Piece>::TryPick(const MergeIngredient& ingredient) {
    const auto piece =
        std::ranges::find_if(Owned(), [&](const Piece& owned) { return GuidOf(owned) == ingredient.guid; });
    if (piece == Owned().end()) return false;
    if (_merges.IsInMergeMode()) return _merges.TrySelectItem(*piece);
    // The first pick becomes the base only if it can be described at its own rarity, the same test
    // that UpgradeOfBase makes.
    return Describe(*piece, piece->Rarity) && _merges.TryStartMerge(*piece);
}

template <class Piece> void PieceMergePolicy<Piece>::Drop(const MergeIngredient& ingredient) {
    // Dropping the base gives up the whole merge; dropping another piece only deselects that one.
    _merges.IsBaseItem(ingredient.guid) ? _merges.Clear() : _merges.DeselectItem(ingredient.guid);
}

template <class Piece> auto PieceMergePolicy<Piece>::MergeAndEquip() -> std::optional<Outcome> {
    auto outcome = GetPlan() ? _merges.ExecuteMerge() : std::nullopt;
    if (outcome) _merges.AutoEquip(*outcome);
    return outcome;
}

template <class Piece> auto PieceMergePolicy<Piece>::MergeAllAndRestore() -> MergeAllResult {
    // The loadout as it stood, so that what merge-all eats from it can be put back.
    const std::vector<Piece> before = Owned();
    auto result = _merges.MergeAll();
    _merges.RestoreWorn(before, result);
    return result;
}

template <class Piece> std::optional<MergeUpgrade> PieceMergePolicy<Piece>::UpgradeOfBase() const {
    const std::optional<Piece>& base = _merges.GetBaseItem();
    const auto before = base ? Describe(*base, base->Rarity) : std::nullopt;
    if (!before) return std::nullopt;
    return MergeUpgrade{*before, *Describe(*base, GetNextRarity(base->Rarity))};
}

template class PieceMergePolicy<EquipmentItemData>;
template class PieceMergePolicy<RuneItemData>;

} // namespace vg
