#pragma once

#include "base/container/EntryPoints.h"
#include "base/tasks/Task.h"

#include <memory>

namespace vg {

class AssetFiles;
class Camera;
class ElementalEffectApplier;
class IDamageNumberRenderer;
class IPvpPendingMatch;
class IPvpResultSubmitter;
class IViewSpawner;
class LoadoutDecorator;
class PvpForfeits;
class PvpMatch;
class Pvp_DamageNumbers;
class Pvp_StatBuilder;
class Router;
class Scene;
class SceneTransitionController;
class Scheduler;
class TaskScope;
class World;
class Workers;
struct GameplayConfig;
struct OrbitalConfig;
struct PlayerConfig;
struct PvpModeConfig;
struct PvpSceneRequest;
struct PvpUiFlowConfig;
struct RemoteConfig;
struct SheetDatabase;

/// Opens the match when the scene starts: it reads the record, lays out the arena and the HUD and hands over to the
/// match's context. A record that can't be read counts as a forfeit, and the menu comes back.
class PvpSceneStarter final : public IStartable {
public:
    struct Deps {
        Scene& scene;
        World& world;
        Camera& camera;
        const SheetDatabase& tables;
        const AssetFiles& files;
        const RemoteConfig& remote;
        const PvpModeConfig& mode;
        const PvpUiFlowConfig& flow;
        const PlayerConfig& player;
        const GameplayConfig& gameplay;
        const OrbitalConfig& orbitals;
        const Pvp_StatBuilder& stats;
        const LoadoutDecorator& decorator;
        IViewSpawner& views;
        ElementalEffectApplier& elements;
        IDamageNumberRenderer& damageNumbers;
        Workers& workers;
        Router& router;
        Scheduler& scheduler;
        TaskScope& tasks;
        const SceneTransitionController& transitions;
        IPvpResultSubmitter& results;
        IPvpPendingMatch& pending;
        PvpSceneRequest& request;
        PvpForfeits& forfeits;
    };
    explicit PvpSceneStarter(Deps deps);
    ~PvpSceneStarter() override;

    void Start() override;
    /// Null when there was nothing to play.
    [[nodiscard]] PvpMatch* Match() const { return _match.get(); }

private:
    /// A scene that is still opening can't be left yet.
    Task<> LeaveWhenOpen();

    Deps _deps;
    std::unique_ptr<Pvp_DamageNumbers> _damageNumbers;
    std::unique_ptr<PvpMatch> _match;
};

} // namespace vg
