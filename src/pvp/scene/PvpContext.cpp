/*
 * Drives a match on screen from its intro to the return to the menu. Begin makes the fighter
 * views, fills the HUD and starts the intro; OnUpdate steps the match, while coroutines play the
 * HUD's sequences and begin a round once its countdown is over. A round's end leads through a
 * covered respawn that rebuilds the views, and the match's end to a result that is submitted on
 * confirmation. The view and node lists point at the current fighters and have to change together
 * with them.
 */
#include "pvp/scene/PvpContext.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/hero/HeroWidgets.h"
#include "combat/hero/HeroSelectionController.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "engine/scene/Node.h"
#include "pvp/components/Match.h"
#include "pvp/scene/PvpForfeits.h"
#include "pvp/scene/PvpMusic.h"
#include "pvp/scene/Pvp_FighterView.h"
#include "pvp/scene/Pvp_MatchHudController.h"
#include "pvp/sim/IPvpResultSubmitter.h"

namespace vg {

PvpContext::PvpContext(Node& node, Parts parts) : Behaviour(node), _deps(parts) {
    Listen(_deps.hud.PauseClicked, this, &PvpContext::OnPausePressed);
    Listen(_deps.hud.ResumeClicked, this, &PvpContext::OnResumePressed);
    Listen(_deps.hud.QuitClicked, this, &PvpContext::OnQuitPressed);
}

// OnUpdate writes the match's scale into the scheduler, so without this reset the last one, such
// as that of a pause, would stay behind after the context is gone.
PvpContext::~PvpContext() { _deps.scheduler.SetTimeScale(1); }

void PvpContext::Begin() {
    // The views come before the intro, which later plays the spawn animation over the list filled
    // here.
    SpawnFighterViews();
    const PvpMatchDto& record = _deps.match.Record();
    _deps.hud.Initialize({Identity(*record.playerSide), Identity(*record.opponentSide),
                          HeroDisplays(*record.playerSide), HeroDisplays(*record.opponentSide)},
                         _deps.tables, _deps.match);
    Spawn(RunIntro());
}

Pvp_SideIdentity PvpContext::Identity(const PvpSideDto& side) const {
    return {side.username, side.avatarKey, side.rating, side.ratingWinDelta, side.ratingLossDelta};
}

std::vector<Pvp_HeroDisplay> PvpContext::HeroDisplays(const PvpSideDto& side) const {
    std::vector<Pvp_HeroDisplay> displays;
    const auto& slots = _deps.match.SlotItems();
    // Both sides read the same slot items, so heroes in the same slot show the same list. A slot
    // beyond the end of the items gets an empty list.
    for (std::size_t slot = 0; slot < side.heroes.size(); ++slot)
        displays.push_back({side.heroes[slot].id, slot < slots.size() ? slots[slot] : std::vector<std::string>{}});
    return displays;
}

void PvpContext::SpawnFighterViews() {
    _views.clear();
    _fighterNodes.clear();
    for (const PvpFighterHandle& fighter : _deps.match.Fighters()) {
        Node& node = GetNode().Instantiate(fighter.teamId == 0 ? "pvp/fighter_blue" : "pvp/fighter_red");
        BodyGunMovement& rig = node.Add<HeroSelectionController>().ApplyHero(fighter.heroId);
        Pvp_FighterView& view = node.Add<Pvp_FighterView>(_deps.match.GetWorld(), fighter.entity, rig);
        view.PrepareSpawn();
        ApplyTeamHealthBarColor(node, fighter.teamId);
        // Plain pointers to what the node holds; they are valid only until CoveredRespawn destroys
        // the nodes.
        _views.push_back(&view);
        _fighterNodes.push_back(&node);
    }
}

void PvpContext::ApplyTeamHealthBarColor(Node& fighter, int teamId) {
    Node* bar = fighter.TryFind("healthBar");
    PlayerHealthView* view = bar ? bar->TryGet<PlayerHealthView>() : nullptr;
    if (!view) {
        GameLogger::LogWarning("PVP", "[PvpContext] No PlayerHealthView on fighter; team bar color skipped (team {0})",
                               teamId);
        return;
    }
    const bool isPlayerSide = teamId == 0;
    // Team 0 keeps fill 3 and the other side fill 0, so the bar's colour tells the team. A missing
    // bar or sprite costs only the colour and a warning.
    if (!view->KeepFillOf(isPlayerSide ? 3 : 0))
        GameLogger::LogWarning("PVP", "[PvpContext] PlayerHealthView.{0} missing; team bar color skipped (team {1})",
                               isPlayerSide ? "highHealthSprite" : "veryLowHealthSprite", teamId);
}

void PvpContext::StartSpawnPresentation() {
    for (std::size_t index = 0; index < _views.size(); ++index)
        _views[index]->Spawn(
            _views[index]->PlaySpawnAsync(static_cast<float>(index) * SpawnStaggerSeconds, SpawnAnimDurationSeconds));
}

bool PvpContext::IsDeathPresentationPending() const {
    for (const Pvp_FighterView* view : _views)
        if (view->IsDeathPresentationPending()) return true;
    return false;
}

void PvpContext::OnUpdate() {
    PvpMatch& match = _deps.match;
    const float scale = match.TimeScale();
    _deps.scheduler.SetTimeScale(scale);
    // The step is the unscaled frame time multiplied by the scale just read, so a 0.02 s frame at
    // scale 0.5 advances the match by 0.01 s.
    match.Frame(UnscaledDeltaTime() * scale);
}

void PvpContext::OnLateUpdate() { _deps.match.LateFrame(DeltaTime()); }

// Awaited steps hold the sequence up, while spawned ones run beside it: the fighters appear during
// the countdown, and the round begins only after it. Pause comes last, once there is a running
// round to stop.
Task<> PvpContext::RunIntro() {
    _deps.router.Publish(PlayFeatureMusicEvent{PvpMusic::Fight, 0.7f});
    Pvp_MatchHudController& hud = _deps.hud;
    hud.SetCoveredInstant();
    Spawn(hud.PlayCameraZoomInAsync());
    co_await hud.PlayGameStartAsync();
    Spawn(hud.ScoreFadeDelayedAsync());
    StartSpawnPresentation();
    co_await hud.PlayCountdownAsync();
    _deps.match.BeginRound();
    hud.SetPauseAvailable(true);
}

void PvpContext::OnRoundEnded(int nextRoundNumber) { Spawn(RunRoundTransition(nextRoundNumber)); }

Task<> PvpContext::RunRoundTransition(int nextRoundNumber) {
    Pvp_MatchHudController& hud = _deps.hud;
    hud.SetPauseAvailable(false);
    // The HUD is handed the respawn as a callback, to be run within its round-start sequence; the
    // spawn animation then starts on the new views.
    co_await hud.PlayRoundStartAsync(nextRoundNumber, [this] { return CoveredRespawn(); });
    StartSpawnPresentation();
    co_await hud.PlayCountdownAsync();
    _deps.match.BeginRound();
    hud.SetPauseAvailable(true);
}

Task<> PvpContext::CoveredRespawn() {
    for (Node* node : _fighterNodes) node->Destroy();
    // Cleared before the wait, so that IsDeathPresentationPending, if asked in the frame between,
    // meets no pointer to a destroyed view.
    _views.clear();
    _fighterNodes.clear();
    co_await NextFrame();
    // The match respawns first, because the new views are built from its fighter handles and
    // entities.
    _deps.match.RespawnRound();
    SpawnFighterViews();
    const PvpMatchDto& record = _deps.match.Record();
    // The slot items are read again here, so the rows show what the slots hold in the new round.
    _deps.hud.RefreshSkillRows(HeroDisplays(*record.playerSide), HeroDisplays(*record.opponentSide));
}

// The learned skills are handed over before the result is shown, so they are ready when it
// appears.
void PvpContext::OnMatchEnded(bool victory) {
    const PvpMatchDto& record = _deps.match.Record();
    _deps.hud.PrimeLearnedSkills(HeroDisplays(*record.playerSide), HeroDisplays(*record.opponentSide));
    _deps.router.Publish(SetMusicVolumeEvent{0.3f});
    _deps.router.Publish(PlaySfxEvent{victory ? SfxId::Win : SfxId::Death, 1});
    _deps.hud.ShowMatchResult({victory, record.league, Identity(*record.playerSide), Identity(*record.opponentSide)},
                              Bind([this, victory] { return ConfirmResult(victory); }));
}

// Runs again for each retry with the same outcome. An exception counts as a refusal, and catching
// it here also lets the loading overlay be hidden on that path.
Task<> PvpContext::ConfirmResult(bool victory) {
    _deps.router.Publish(ShowBlockingLoadingCommand{});
    bool accepted = false;
    try {
        accepted = co_await _deps.results.SubmitResultAsync(victory);
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP", "[PvpContext] The result could not be sent: {0}", error.what());
    }
    _deps.router.Publish(HideBlockingLoadingCommand{});
    if (accepted) {
        ReturnToMenu();
        co_return;
    }
    // The scene stays open after a failure: one choice submits again, the other abandons the
    // result and leaves.
    _deps.hud.ShowSubmitFailed(Bind([this, victory] { return ConfirmResult(victory); }), Bind([this] {
                                   _deps.results.AbandonResult();
                                   ReturnToMenu();
                               }));
}

void PvpContext::ReturnToMenu() { _deps.router.Publish(SceneUnloadTransitionCommand{SceneIndex::Pvp}); }

void PvpContext::OnPausePressed() {
    // A press during an intro, a countdown or a finished match is ignored, as only a running phase
    // can be paused.
    if (_deps.match.Phase() != Pvp_FlowPhase::Running) return;
    _deps.match.Pause();
    _deps.hud.SetPauseOverlayVisible(true);
}

void PvpContext::OnResumePressed() {
    _deps.match.Resume();
    _deps.hud.SetPauseOverlayVisible(false);
}

void PvpContext::OnQuitPressed() {
    const Pvp_MatchComponent& state = _deps.match.State();
    GameLogger::Log("PVP", "[PvpContext] Forfeit via pause Quit. score={0}-{1}", state.playerWins, state.opponentWins);
    // Quitting forfeits the match before the scene is left, without going through the result
    // screen or ConfirmResult.
    _deps.forfeits.Forfeit();
    ReturnToMenu();
}

} // namespace vg
