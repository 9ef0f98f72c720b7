#pragma once

namespace vg {

class ElementalEffectApplier;
class IDamageNumberRenderer;
class IViewSpawner;
class PvpSystems;
class Router;
class Workers;
struct GameplayConfig;
struct OrbitalConfig;
struct PlayerConfig;
struct PvpModeConfig;

/// What the systems of a match are built with.
struct PvpSystemInputs {
    IViewSpawner& views;
    ElementalEffectApplier& elements;
    Router& router;
    const GameplayConfig& gameplay;
    const OrbitalConfig& orbitals;
    const PlayerConfig& player;
    const PvpModeConfig& mode;
    Workers& workers;
    IDamageNumberRenderer* damageNumbers = nullptr; ///< None for a match that nobody watches.
};

/// Every system of a match, in its order. The order is a rule of the match: the random draws follow it.
void AddPvpSystems(PvpSystems& systems, const PvpSystemInputs& in);

} // namespace vg
