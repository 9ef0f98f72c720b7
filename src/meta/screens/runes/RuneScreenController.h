#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class ChunkedGrid;
class ItemFaces;
class PopupLoader;
class RuneDataRepo;
class RuneMergePolicy;
class RuneService;
class RuneSlotsController;
class RuneSortSettings;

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
    };
    RuneScreenController(Node& node, Deps deps);

private:
    void OnEnable() override { UpdateGrid(); }
    void UpdateGrid();

    Deps _deps;
    ChunkedGrid& _grid;
    RuneSlotsController& _slots;
};

} // namespace vg
