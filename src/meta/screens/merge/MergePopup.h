#pragma once

#include "core/enums/EquipmentEnums.h"
#include "ui/popups/PopupBase.h"

#include <memory>
#include <optional>

namespace vg {

class ChunkedGrid;
class MergeBench;
class MergeGrid;
class MergePolicy;
class MergeSlotFilter;
class PopupLoader;
class SpriteLibrary;
struct EquipmentVisualConfig;
struct MergeIngredient;

/// Whether the popup merges gear or runes, through the rules of that kind.
struct MergePopupData {
    /// A service of the root scope.
    MergePolicy* policy = nullptr;
};

/// Where the player merges gear or runes: by picking a base piece and what it is to eat.
class MergePopup final : public PopupBase<MergePopupData> {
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

private:
    void OnShow(const MergePopupData& data) override;
    void OnHide() override;
    void SetUpFilter(Node& dropdown);
    void ResetAllState();
    void Refresh();

    void Pick(const MergeIngredient& ingredient, const Node& source);
    /// From the grid, or by a tap on its copy on the bench.
    /// `benchSocket`: where the tapped copy sits; none for a tap on the grid.
    void Drop(const MergeIngredient& ingredient, std::optional<std::size_t> benchSocket = {});
    void OnMergeButtonPressed();

    MergePolicy& Policy() const { return *Data().policy; }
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
