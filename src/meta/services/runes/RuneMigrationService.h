#pragma once

#include "base/container/EntryPoints.h"

namespace vg {

class RuneDataRepo;
class SheetDatabaseSo;

/// Restores at every start, before the Primal slots are weighed, the rule that a slot wears one rune and a rune id is
/// worn once. Every other rune that a damaged save wears is taken off and stays with the player.
class RuneMigrationService final : public IInitializable {
public:
    struct Deps {
        RuneDataRepo& runes;
        SheetDatabaseSo& tables;
    };
    explicit RuneMigrationService(Deps deps) : _deps(deps) {}

    void Initialize() override { NormalizeWornRunes(); }
    void NormalizeWornRunes();

private:
    Deps _deps;
};

} // namespace vg
