#pragma once

#include "meta/model/items/MergeService.h"
#include "meta/screens/merge/MergePolicy.h"

namespace vg {

/// The part of a `MergePolicy` that is the same for any `MergeService`.
template <class Piece> class PieceMergePolicy : public MergePolicy {
public:
    bool TryPick(const MergeIngredient& ingredient) override;
    void Drop(const MergeIngredient& ingredient) override;
    void Clear() override { _merges.Clear(); }
    bool IsInMergeMode() const override { return _merges.IsInMergeMode(); }
    bool CanMerge() const override { return _merges.CanMerge(); }
    bool CanMergeAny() const override { return _merges.CanMergeAny(); }

protected:
    using Rarity = MergeService<Piece>::Rarity;
    using Outcome = MergeService<Piece>::Outcome;
    using MergeAllResult = MergeService<Piece>::MergeAllResult;

    /// Merges what the bench holds and puts the product where a worn piece that it ate was. None when nothing merged.
    std::optional<Outcome> MergeAndEquip();
    /// Merges all that can be and puts the loadout back together.
    MergeAllResult MergeAllAndRestore();

    explicit PieceMergePolicy(MergeService<Piece>& merges) : _merges(merges) {}

    /// None without a base piece, and for one that the tables don't have.
    std::optional<MergeUpgrade> UpgradeOfBase() const;
    /// For each table row that `shows` keeps, the row's faces at the three plainest rarities.
    template <class Row, class Shows, class Face>
    static std::vector<std::vector<ItemFace>> PlainFaces(const std::vector<Row>& rows, Shows shows, Face face) {
        std::vector<std::vector<ItemFace>> groups;
        for (const Row& row : rows) {
            if (!shows(row)) continue;
            std::vector<ItemFace>& faces = groups.emplace_back();
            for (const Rarity rarity : {Rarity::Normal, Rarity::Good, Rarity::Rare}) faces.push_back(face(row, rarity));
        }
        return groups;
    }

private:
    virtual const std::vector<Piece>& Owned() const = 0;
    virtual ItemFace FaceOf(const Piece& piece) const = 0;
    virtual std::optional<ItemDetails> Describe(const Piece& piece, Rarity rarity) const = 0;
    /// What may whirl in the gate after merging all.
    virtual std::vector<std::vector<ItemFace>> Decorations() const = 0;

    MergeService<Piece>& _merges;
};

extern template class PieceMergePolicy<EquipmentItemData>;
extern template class PieceMergePolicy<RuneItemData>;

} // namespace vg
