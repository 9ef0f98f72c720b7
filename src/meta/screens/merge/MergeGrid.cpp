#include "meta/screens/merge/MergeGrid.h"

#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/screens/merge/MergePolicy.h"

namespace vg {
namespace {

/// The cells in the order that the policy lists them.
class ListedMergeGrid final : public MergeGrid {
public:
    ListedMergeGrid(const MergePolicy& policy, ChunkedGrid& grid, OnTap onTap)
        : _policy(policy), _grid(grid), _onTap(std::move(onTap)) {}

    void Refresh(std::optional<EquipmentType> slotFilter) override {
        const auto bind = [this](Node& cell, const MergeIngredient& ingredient) {
            cell.GetOrAdd<ItemCell>().Show(ingredient.name, ingredient.face, ingredient.marks,
                                           [this, &cell, ingredient] { _onTap(ingredient, cell); });
        };
        _grid.Show({ChunkedGrid::GroupOf(_policy.ListIngredients(slotFilter), bind)});
    }

private:
    const MergePolicy& _policy;
    ChunkedGrid& _grid;
    OnTap _onTap;
};

} // namespace

void ReachBeyondEnds(Node& row, Node& background, bool isFirst, bool isLast) {
    background.SetOffsets({background.OffsetMin().x, isLast ? -MergeRowBackgroundReach : 0},
                          {background.OffsetMax().x, isFirst ? MergeRowBackgroundReach : 0});
    if (isLast) row.SetAsLastSibling();
}

std::unique_ptr<MergeGrid> MergePolicy::MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) {
    return std::make_unique<ListedMergeGrid>(*this, grid, std::move(onTap));
}

} // namespace vg
