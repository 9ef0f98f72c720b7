#pragma once

#include "engine/scene/Behaviour.h"
#include "pvp/scene/PvpHudRecords.h"
#include "pvp/sim/PvpMatch.h"

#include <memory>
#include <vector>

namespace vg {

class IPvpResultSubmitter;
class PrefabLibrary;
class PvpForfeits;
class Pvp_FighterView;
class Pvp_MatchHudController;
class Router;
class Scheduler;
struct SheetDatabase;

/// The match's place in the scene: it steps the match once a frame, shows its fighters, and leads the screens
/// through the intro, the rounds, the pause and the result.
class PvpContext final : public Behaviour, public IPvpMatchPresenter {
public:
    static constexpr float SpawnStaggerSeconds = 0.08f;
    static constexpr float SpawnAnimDurationSeconds = 0.4166667f;

    struct Parts {
        PvpMatch& match;
        Pvp_MatchHudController& hud;
        IPvpResultSubmitter& results;
        PvpForfeits& forfeits;
        const SheetDatabase& tables;
        Scheduler& scheduler;
        Router& router;
    };
    PvpContext(Node& node, Parts parts);
    ~PvpContext() override;

    /// The fighter's bar shows its side's colour at every health: the full bar's picture for the player's side, the
    /// nearly empty bar's for the opponent's. A fighter without a bar, or a bar without that picture, keeps its own.
    static void ApplyTeamHealthBarColor(Node& fighter, int teamId);

    /// Round 1 is built: the fighters appear, and the intro starts.
    void Begin();

    bool IsDeathPresentationPending() const override;
    void OnRoundEnded(int nextRoundNumber) override;
    void OnMatchEnded(bool victory) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SpawnFighterViews();
    void StartSpawnPresentation();
    std::vector<Pvp_HeroDisplay> HeroDisplays(const PvpSideDto& side) const;
    Pvp_SideIdentity Identity(const PvpSideDto& side) const;

    Task<> RunIntro();
    Task<> RunRoundTransition(int nextRoundNumber);
    Task<> CoveredRespawn();
    Task<> ConfirmResult(bool victory);
    void ReturnToMenu();
    void OnPausePressed();
    void OnResumePressed();
    void OnQuitPressed();

    Parts _deps;
    std::vector<Pvp_FighterView*> _views;
    std::vector<Node*> _fighterNodes;
};

} // namespace vg
