#pragma once

#include "core/enums/EquipmentEnums.h"

namespace vg {

class EquipmentDataRepo;
class SheetDatabaseSo;

/// Tells the level that a slot gives the piece worn in it, for the screens that show one.
class SlotLevelService final {
public:
    struct Deps {
        const EquipmentDataRepo& equipment;
        const SheetDatabaseSo& tables;
    };
    explicit SlotLevelService(Deps deps) : _deps(deps) {}

    /// The highest level among the player's pieces of the slot, worn or not; 1 when there is none.
    int Get(EquipmentType slot) const;

private:
    Deps _deps;
};

} // namespace vg
