#pragma once

#include "core/enums/EquipmentEnums.h"
#include "meta/screens/merge/MergeGrid.h"
#include "ui/popups/PopupBase.h"

#include <memory>
#include <optional>

namespace vg {

class ChunkedGrid;
class MergeBench;
class MergePolicy;
class MergeSlotFilter;
class PopupLoader;
class SpriteLibrary;
struct EquipmentVisualConfig;
struct MergeIngredient;
struct MergePlan;

/// Whether the popup merges gear or runes, through the rules of that kind.
struct MergePopupData {
    /// A service of the root scope.
    MergePolicy* policy = nullptr;
};

/// Where the player merges gear or runes: by picking a base piece and what it is to eat. A kind of merge that shows
/// more than the bench derives from it.
class MergePopup : public PopupBase<MergePopupData> {
public:
    struct Deps {
        const EquipmentVisualConfig& visuals;
        SpriteLibrary& sprites;
        PopupLoader& popups;
    };
    MergePopup(Node& node, Deps deps);
    ~MergePopup() override;

    /// Gives up the merge at hand first, if there is one.
    void OnClosePressed() override;
    /// Merges what the bench holds, once it holds all that the merge needs.
    void OnMergeButtonPressed();

protected:
    void OnShow(const MergePopupData& data) override;
    void OnHide() override;
    /// What fills the grid, made on the first showing; by default the policy's.
    virtual std::unique_ptr<MergeGrid> MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap);
    MergePolicy& Policy() const { return *Data().policy; }
    /// Once the bench has opened the sockets that a new base piece calls for.
    virtual void OnMergeStarted(const MergePlan& /*plan*/) {}
    /// Builds the grid anew from the merge at hand and shows the merge button as it allows.
    void Refresh();
    MergeBench& Bench() const { return _bench; }

private:
    void SetUpFilter(Node& dropdown);
    void ResetAllState();

    void Pick(const MergeIngredient& ingredient, const Node& source);
    /// From the grid, or by a tap on its copy on the bench.
    /// `benchSocket`: where the tapped copy sits; none for a tap on the grid.
    void Drop(const MergeIngredient& ingredient, std::optional<std::size_t> benchSocket = {});

    bool IsInMergeMode() const;

    Deps _deps;
    ChunkedGrid& _grid;
    /// What fills the grid, made on the first showing.
    std::unique_ptr<MergeGrid> _cells;
    MergeBench& _bench;
    /// Null when the prefab has none.
    MergeSlotFilter* _filter = nullptr;
    Subscription _changes;
};

} // namespace vg
