#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "core/enums/RuneEnums.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class ChunkedGrid;
class ItemFaces;
class PopupLoader;
class Router;
class RuneDataRepo;
struct RuneItemClickedEvent;
class RuneItemDetailHandler;
class RuneMergeHandler;
class RuneMergePolicy;
class RuneService;
class RuneSlotsController;
class RuneSortSettings;
class SheetDatabaseSo;

/// The rune section of the equipment tab: the slots, and below them the runes that aren't worn.
class RuneScreenController final : public Behaviour {
public:
    struct Deps {
        RuneDataRepo& repo;
        RuneService& service;
        RuneSortSettings& sortSettings;
        RuneMergePolicy& mergePolicy;
        const ItemFaces& faces;
        PopupLoader& popups;
        Router& router;
        const SheetDatabaseSo& tables;
        Factory<RuneMergeHandler> merge;
        Factory<RuneItemDetailHandler> details;
    };
    RuneScreenController(Node& node, Deps deps);

private:
    void OnEnable() override { UpdateGrid(); }
    void UpdateGrid();
    Task<> OpenMerge();
    void OnRuneItemClicked(const RuneItemClickedEvent& event);
    void EnterReplaceMode(RuneCategory category);
    void LeaveReplaceMode();

    Deps _deps;
    ChunkedGrid& _grid;
    RuneSlotsController& _slots;
    bool _isInReplaceMode = false;
    RuneCategory _replaceModeCategory = RuneCategory::None;
    /// While a replacement is chosen, the grid stays above the shade, so that another rune can be picked in it.
    Guard _gridAboveShade;
};

} // namespace vg
