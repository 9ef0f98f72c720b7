#pragma once

#include "base/container/Handler.h"
#include "engine/scene/Behaviour.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/model/items/EquipmentGridModels.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Canvas;
class EquipmentDataRepo;
class EquipmentMergeHandler;
class EquipmentMergePolicy;
class EquipmentService;
class EquipmentSortSettings;
class IFTUEService;
class ItemFaces;
class PopupLoader;
class RewardCollectionService;
class RewardDisplayService;
class Router;
struct EquipmentVisualConfig;
struct ItemFace;
class SheetDatabaseSo;

/// The gear section of the equipment tab: the slots, and below them what isn't worn, the scrolls and the materials.
class EquipmentScreenController final : public Behaviour {
public:
    /// The piece that the tutorial has the player put on.
    static constexpr std::string_view TourItemId = "eqp_pistol";

    struct Deps {
        EquipmentDataRepo& repo;
        EquipmentService& service;
        EquipmentSortSettings& sortSettings;
        EquipmentMergePolicy& mergePolicy;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const EquipmentVisualConfig& visuals;
        const IFTUEService& ftue;
        PopupLoader& popups;
        Router& router;
        RewardDisplayService& display;
        RewardCollectionService& collection;
        Factory<EquipmentMergeHandler> merge;
    };
    /// Cells to a row of the inventory.
    static constexpr std::size_t ItemsPerRow = 5;

    EquipmentScreenController(Node& node, Deps deps);

    /// The inventory's rows as last built.
    const std::vector<EquipmentRowItem>& Rows() const { return _rows; }

private:
    /// Scrolls or materials of one kind, which explain themselves when tapped.
    struct Stack;

    void OnEnable() override { UpdateGrid(); }
    void OnUpdate() override;
    /// Closes every open tooltip of the scrolls and materials.
    void HideTooltips() const;
    void UpdateGrid();
    void ToggleSortMode();
    /// Unworn pieces, then the scrolls and then the materials, each kind behind its title.
    void BuildRows();
    void AddEquipmentRows();
    void AddScrollRows();
    void AddMaterialRows();
    void BindItem(Node& cell, const EquipmentItemModel& model);
    void BindScroll(Node& cell, const ScrollItemModel& model);
    void BindMaterial(Node& cell, const MaterialItemModel& model);
    void BindStack(Node& cell, const Stack& stack);

    /// The stack's tooltip keeps above its cell, and closes once the cell is gone.
    void OnLateUpdate() override;
    void OnDisable() override { HideStackTooltip(); }
    void OpenStackTooltip(Node& cell, const Stack& stack);
    void PlaceStackTooltip(const Node& cell);
    void HideStackTooltip();

    void ShowDetails(const std::string& guid, bool showLevelButtons);
    /// What the player confirmed in a piece's details: it is done here, and what came back is shown.
    void OnLevelDownConfirmed(const std::string& guid);
    void OnDowngradeConfirmed(const std::string& guid);

    Deps _deps;
    ChunkedGrid& _grid;
    /// Kept from one rebuild to the next.
    std::vector<EquipmentRowItem> _rows;
    Canvas* _canvas = nullptr;
    /// Whether the tab was in sight in the last frame.
    bool _canvasEnabled = false;
    /// The first pistol of each row of the bag, which the tutorial points at.
    std::vector<std::string> _tourGuids;
    /// What a scroll or a material says of itself, over its cell.
    Node& _stackTooltip = Find("stackTooltip");
    Handle<Node> _tooltipCell;
};

} // namespace vg
