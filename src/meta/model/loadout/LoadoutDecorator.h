#pragma once

#include "core/boot/BootListeners.h"
#include "meta/model/loadout/Loadout.h"
#include "meta/model/loadout/LoadoutProviders.h"

namespace vg {

class EquipmentEffectsCsvLoader;
class HeroEffectsCsvLoader;
class RuneEffectsCsvLoader;

/// Fills the hero's battle components from the named numbers that the effect files give any loadout. A name is that
/// of the field it sets. When several set one field, the last wins.
class LoadoutDecorator final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        EquipmentEffectsCsvLoader& gearEffects;
        RuneEffectsCsvLoader& runeEffects;
        HeroEffectsCsvLoader& heroEffects;
        const SheetDatabase& tables;
    };
    explicit LoadoutDecorator(Deps deps) : _deps(deps) {}

    // Each hears only the piece in its slot.
    void Decorate(WeaponComponent& weapon, const Loadout& loadout) const;
    void Decorate(BodyArmourComponent& bodyArmour, const Loadout& loadout) const;
    void Decorate(AmuletComponent& amulet, const Loadout& loadout) const;
    void Decorate(BeltComponent& belt, const Loadout& loadout) const;
    void Decorate(GlovesComponent& gloves, const Loadout& loadout) const;
    void Decorate(BootsComponent& boots, const Loadout& loadout) const;
    // Each hears every rune, whatever its category.
    void Decorate(IronRuneComponent& iron, const Loadout& loadout) const;
    void Decorate(PrimalRuneComponent& primal, const Loadout& loadout) const;
    void Decorate(CoreRuneComponent& core, const Loadout& loadout) const;
    void Decorate(PhaseRuneComponent& phase, const Loadout& loadout) const;
    void Decorate(HeroAbilityComponent& ability, const Loadout& loadout) const;

    /// "id: name" for every name in the effect files that no component would hear, and every weapon type of the gear
    /// table that is none.
    std::vector<std::string> FindUnknownNames(const SheetDatabase& tables) const;
    /// Warns of those.
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

private:
    template <class Component> void ApplyGear(Component& component, EquipmentType slot, const Loadout& loadout) const;
    template <class Component> void ApplyRunes(Component& component, const Loadout& loadout) const;

    Deps _deps;
};

} // namespace vg
