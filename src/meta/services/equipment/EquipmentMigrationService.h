#pragma once

#include "core/boot/BootListeners.h"

namespace vg {

class EquipmentDataRepo;
class EquipmentService;
class SheetDatabaseSo;

/// Restores at every start the rule that one piece holds its slot's level: the worn one, or else the highest. Levels
/// on any other piece are refunded.
class EquipmentMigrationService final : public IBootstrapAppLoadedListener {
public:
    struct Deps {
        EquipmentDataRepo& equipment;
        EquipmentService& service;
        SheetDatabaseSo& tables;
    };
    explicit EquipmentMigrationService(Deps deps) : _deps(deps) {}

    void OnBootstrapApploaded() override { NormalizeSlotLevels(); }
    void NormalizeSlotLevels();

private:
    Deps _deps;
};

} // namespace vg
