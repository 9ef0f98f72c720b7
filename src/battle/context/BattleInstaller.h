#pragma once

#include "base/container/Scope.h"
#include "battle/context/SystemSlot.h"
#include "combat/views/ViewCatalog.h"
#include "engine/ecs/System.h"

#include <array>

namespace vg {

/// How to get the system of each slot. An empty slot is skipped.
struct SystemSlots {
    std::array<System& (*)(Resolver&), static_cast<std::size_t>(SystemSlot::Count)> resolvers{};
};

/// What each folder of the battle is handed, to register its systems, services and views.
class BattleInstaller final {
public:
    BattleInstaller(Scope& battleScope)
        : services(battleScope), views(battleScope.Get<ViewCatalog>()), _slots(battleScope.Get<SystemSlots>()) {}

    /// A system is a service of the battle too: it is built from its `Deps`, and can be offered `.As<ISomething>()`.
    template <class T> Scope::Registration<T> AddSystem(SystemSlot slot) {
        _slots.resolvers[static_cast<std::size_t>(slot)] = [](Resolver& resolver) -> System& {
            return resolver.Get<T>();
        };
        return services.Add<T>();
    }
    /// A system built by `make(Resolver&)`, which returns a `unique_ptr<T>`.
    template <class T> Scope::Registration<T> AddSystem(SystemSlot slot, auto make) {
        _slots.resolvers[static_cast<std::size_t>(slot)] = [](Resolver& resolver) -> System& {
            return resolver.Get<T>();
        };
        return services.AddMade<T>(make);
    }

    Scope& services;
    ViewCatalog& views;

private:
    SystemSlots& _slots;
};

// One for each folder, in its own Install file.

void InstallSetup(BattleInstaller& battle);
void InstallHero(BattleInstaller& battle);
void InstallDamage(BattleInstaller& battle);
void InstallProjectiles(BattleInstaller& battle);
void InstallLevelUps(BattleInstaller& battle);
void InstallWeapons(BattleInstaller& battle);
void InstallEnemies(BattleInstaller& battle);
void InstallPresentation(BattleInstaller& battle);

} // namespace vg
