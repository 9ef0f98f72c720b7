#pragma once

#include <functional>

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
class IPvpDamageNumbers;
class PvpSystems;
class Router;
class Scheduler;
struct GameplayConfig;
struct OrbitalConfig;
struct PlayerConfig;
struct PvpModeConfig;

/// What the systems of a match are built with.
struct PvpSystemInputs {
    IEntitySpawner& views;
    ElementalEffectApplier& elements;
    Router& router;
    /// The engine's clock, for what is heard: no rule of the fight reads it.
    const Scheduler& clock;
    const GameplayConfig& gameplay;
    const OrbitalConfig& orbitals;
    const PlayerConfig& player;
    const PvpModeConfig& mode;
    /// Adds the systems of the match's looks, after the rules'; none for a match that nobody watches.
    std::function<void(PvpSystems&)> addLooks;
    IPvpDamageNumbers* damageNumbers = nullptr; ///< None for a match that nobody watches.
};

/// Every system of a match, in its order. The order is a rule of the match: the random draws follow it.
void AddPvpSystems(PvpSystems& systems, const PvpSystemInputs& in);

} // namespace vg
