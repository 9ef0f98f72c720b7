#pragma once

#include <memory>

namespace vg {

class ElementalEffectApplier;
class IDamageNumberRenderer;
class IPvpResultSubmitter;
class IViewSpawner;
class LoadoutDecorator;
class PvpMatch;
class Pvp_DamageNumbers;
class Pvp_StatBuilder;
class Router;
class Scheduler;
class World;
struct GameplayConfig;
struct OrbitalConfig;
struct PlayerConfig;
struct PvpMatchDto;
struct PvpModeConfig;
struct RemoteConfig;
struct SheetDatabase;

/// Makes the match of a record: each fighter's stats and loadout prepared from the tables, the systems in their
/// order with the looks that show them, and the damage numbers that the match shows through this builder.
class PvpMatchBuilder final {
public:
    struct Deps {
        World& world;
        const SheetDatabase& tables;
        const RemoteConfig& remote;
        const PvpModeConfig& mode;
        const PlayerConfig& player;
        const GameplayConfig& gameplay;
        const OrbitalConfig& orbitals;
        const Pvp_StatBuilder& stats;
        const LoadoutDecorator& decorator;
        IViewSpawner& views;
        ElementalEffectApplier& elements;
        IDamageNumberRenderer& damageNumbers;
        Router& router;
        const Scheduler& clock;
        IPvpResultSubmitter& results;
    };
    explicit PvpMatchBuilder(Deps deps);
    ~PvpMatchBuilder();

    /// The match, which must go before this builder does; `powers` gets each side's power.
    std::unique_ptr<PvpMatch> Build(PvpMatchDto record);

private:
    Deps _deps;
    std::unique_ptr<Pvp_DamageNumbers> _damageNumbers;
};

} // namespace vg
