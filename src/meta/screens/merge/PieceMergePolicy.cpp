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
    return Describe(*piece, piece->Rarity) && _merges.TryStartMerge(*piece);
}

template <class Piece> void PieceMergePolicy<Piece>::Drop(const MergeIngredient& ingredient) {
    _merges.IsBaseItem(ingredient.guid) ? _merges.Clear() : _merges.DeselectItem(ingredient.guid);
}

template <class Piece> std::optional<MergeReport> PieceMergePolicy<Piece>::Merge() {
    const std::optional<MergePlan> plan = GetPlan();
    const auto outcome = plan ? _merges.ExecuteMerge() : std::nullopt;
    if (!outcome) return std::nullopt;
    _merges.AutoEquip(*outcome);

    MergeReport report{
        .products = {FaceOf(outcome->product)}, .highestRarity = plan->upgrade.after.rarity, .upgrade = plan->upgrade};
    for (const Piece& piece : outcome->consumed) report.consumed.push_back(FaceOf(piece));
    // What is missing from the list was material.
    report.consumed.resize(1 + plan->furtherCount, plan->furtherFace);
    return report;
}

template <class Piece> std::optional<MergeReport> PieceMergePolicy<Piece>::MergeAll() {
    // The loadout as it stood, so that what merge-all eats from it can be put back.
    const std::vector<Piece> before = Owned();
    const auto result = _merges.MergeAll();
    _merges.RestoreWorn(before, result);
    if (result.products.empty()) return std::nullopt;

    MergeReport report{.decorations = Decorations(),
                       .highestRarity = static_cast<EquipmentRarity>(result.highestRarity)};
    for (const Piece& piece : result.products) report.products.push_back(FaceOf(piece));
    return report;
}

template <class Piece>
auto PieceMergePolicy<Piece>::RankOf(const Piece& piece,
                                     const typename MergeService<Piece>::MergeableCheck& mergeable) const -> Rank {
    const bool isCandidate =
        !_merges.IsInMergeMode() || _merges.IsBaseItem(GuidOf(piece)) || _merges.IsItemSelectable(piece);
    if (!isCandidate) return Rank::Other;
    return mergeable(piece) ? Rank::Mergeable : Rank::Candidate;
}

template <class Piece>
void PieceMergePolicy<Piece>::AppendPieces(std::vector<MergeIngredient>& list, const std::vector<Piece>& pieces,
                                           Rank rank) const {
    const auto mergeable = _merges.CheckMergeable();
    for (const Piece& piece : pieces) {
        if (RankOf(piece, mergeable) != rank) continue;
        const bool chosen = _merges.IsBaseItem(GuidOf(piece)) || _merges.IsItemSelected(GuidOf(piece));
        list.push_back({GuidOf(piece), IdOf(piece), FaceOf(piece),
                        CellMarks{.mergeable = rank == Rank::Mergeable && !chosen,
                                  .equipped = piece.IsEquipped,
                                  .chosen = chosen,
                                  .locked = rank == Rank::Other}});
    }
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
