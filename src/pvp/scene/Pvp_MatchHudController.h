#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "pvp/scene/PvpHudRecords.h"

#include <functional>
#include <span>
#include <vector>

namespace vg {

class Animator;
class Camera;
class Label;
class PvpArena_LearnedSkillsPopup;
class Pvp_MatchResultView;
class PvpMatch;
struct SheetDatabase;

/// The one director of the match's canvas: the covered start and the versus overlay, the 3-2-1 before each round,
/// the round banner, the score and the clock, the team panels, the pause overlay with both sides' lineup slots, the
/// result and its learned skills. It holds no rule of the match; the
/// match's screens call it at fixed points and hear its three buttons. Everything here runs on real time, since the
/// match stands still around it.
class Pvp_MatchHudController final : public Behaviour {
public:
    static constexpr float CountdownBeatSeconds = 0.8f;
    static constexpr float CountdownBeatStartScale = 2.5f;

    Pvp_MatchHudController(Node& node, const PvpUiFlowConfig& flow, Camera& arenaCamera);

    Signal<> PauseClicked;
    Signal<> ResumeClicked;
    Signal<> QuitClicked;

    void Initialize(const Pvp_MatchIntroModel& model, const SheetDatabase& tables, const PvpMatch& match);
    void SetCoveredInstant();
    Task<> PlayCameraZoomInAsync();
    Task<> PlayGameStartAsync();
    Task<> ScoreFadeDelayedAsync();
    Task<> PlayCountdownAsync();
    /// Covers the screen for round `roundNumber`, runs `coveredRespawn` meanwhile, and uncovers it.
    Task<> PlayRoundStartAsync(int roundNumber, std::function<Task<>()> coveredRespawn);
    void SetPauseAvailable(bool available);
    void SetPauseOverlayVisible(bool visible);
    /// The team panels and the pause rows.
    void RefreshSkillRows(std::span<const Pvp_HeroDisplay> player, std::span<const Pvp_HeroDisplay> opponent);
    /// What the learned skills show once the match is over; until then they show nobody.
    void PrimeLearnedSkills(std::span<const Pvp_HeroDisplay> player, std::span<const Pvp_HeroDisplay> opponent);
    /// Opens the result panel, plays the win or the loss, and has the panel count the ratings once it is open.
    void ShowMatchResult(const Pvp_MatchResultModel& model, std::function<void()> onConfirm);
    /// The result panel's dialog for a result that could not be sent.
    void ShowSubmitFailed(std::function<void()> onRetry, std::function<void()> onAbandon);

private:
    void OnLateUpdate() override;
    void RefreshRoundHud();
    void PopulatePanel(std::string_view panel, std::span<const Pvp_HeroDisplay> heroes);
    void PlayClip(std::string_view clip);
    [[nodiscard]] bool IsSoundEnabled() const;
    void ShowSoundState();
    void ToggleSound();

    const PvpUiFlowConfig& _flow;
    Camera& _camera;
    Animator& _animator;
    const SheetDatabase* _tables = nullptr;
    const PvpMatch* _match = nullptr;
    Pvp_MatchIntroModel _model;
    float _baseOrthoSize = 0;
    int _ticksPerSecond = 60;
    int _lastBlueScore = -1;
    int _lastRedScore = -1;
    int _lastSeconds = -1;
    bool _isMusicDucked = false;
    Pvp_MatchResultView& _matchResult;
    PvpArena_LearnedSkillsPopup& _learnedSkills;
    /// The lineups as last shown, for the learned skills to open on.
    std::vector<Pvp_HeroDisplay> _playerHeroes;
    std::vector<Pvp_HeroDisplay> _opponentHeroes;
};

} // namespace vg
