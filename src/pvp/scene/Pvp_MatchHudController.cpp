/*
 * Drives the match canvas through awaitable steps that its caller runs in order, while a late
 * update polls the match for the score and the clock. Initialize has to come first, since it
 * stores the tables and the match and sets the start state that the later fades, zoom and clips
 * work from. One animator plays the full-screen clips, and configured delays, not the clips
 * themselves, decide when a step ends. Pausing and muting share one flag that remembers whether
 * the music was lowered.
 */
#include "pvp/scene/Pvp_MatchHudController.h"

#include "base/files/KeyValueSettings.h"
#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabase.h"
#include "config/visuals/ItemVisuals.h"
#include "core/enums/HeroEnums.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/SettingsMessages.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "meta/screens/profile/AvatarUI.h"
#include "pvp/components/Match.h"
#include "pvp/scene/PvpArena_LearnedSkillsPopup.h"
#include "pvp/scene/Pvp_MatchResultView.h"
#include "pvp/scene/Pvp_PauseScreenRowView.h"
#include "pvp/scene/Pvp_SkillItemView.h"
#include "pvp/sim/PvpMatch.h"

#include <fmt/format.h>

#include <cmath>

namespace vg {
namespace {

constexpr std::string_view StateGameStart = "Pvp_GameStart";
constexpr std::string_view StateRoundStart = "Pvp_RoundStart";
constexpr std::string_view StateGameWin = "Pvp_GameWin";
constexpr std::string_view StateGameLose = "Pvp_GameLose";
constexpr std::string_view Beats[] = {"3", "2", "1"};

} // namespace

Pvp_MatchHudController::Pvp_MatchHudController(Node& node, const PvpUiFlowConfig& flow, Camera& arenaCamera)
    : Behaviour(node),
      _flow(flow),
      _camera(arenaCamera),
      _animator(node.Get<Animator>()),
      _matchResult(Find("result").Add<Pvp_MatchResultView>(flow)),
      _learnedSkills(Find("learnedSkills").Add<PvpArena_LearnedSkillsPopup>()) {
    Listen(Find<Button>("pauseButton").OnClick, [this] { PauseClicked.Emit(); });
    Listen(Find<Button>("resumeButton").OnClick, [this] { ResumeClicked.Emit(); });
    Listen(Find<Button>("quitButton").OnClick, [this] { QuitClicked.Emit(); });
    // The lists are read at the moment of the click, so the popup shows whatever
    // PrimeLearnedSkills stored last.
    Listen(_matchResult.LearnedSkillsClicked,
           [this] { _learnedSkills.Show({_playerHeroes, _opponentHeroes, _tables}); });
    Listen(Find<Button>("soundButton").OnClick, this, &Pvp_MatchHudController::ToggleSound);
}

// The tables and the match are kept as pointers, and the match is read again in every late update,
// so both must outlive their use here. The tables are stored before the skill rows are filled,
// because the rows look up hero tiers in them.
void Pvp_MatchHudController::Initialize(const Pvp_MatchIntroModel& model, const SheetDatabase& tables,
                                        const PvpMatch& match) {
    _model = model;
    _tables = &tables;
    _match = &match;
    // Other players' names are shown as they are, never read as markup.
    Find<Label>("bluePanel/usernameText").SetText(model.player.username);
    Find<Label>("redPanel/usernameText").SetText(model.opponent.username);
    Find<Label>("learnedSkills/blueName").SetText(model.player.username);
    Find<Label>("learnedSkills/redName").SetText(model.opponent.username);
    RefreshSkillRows(model.playerHeroes, model.opponentHeroes);
    Find("bluePanel").SetAlpha(0);
    Find("redPanel").SetAlpha(0);

    // Turns the step length into whole ticks per second, so a step of 0.02 s gives 50. Rounding
    // absorbs float error, and the floor of 1 keeps the clock from dividing by zero.
    _ticksPerSecond = std::max(1, RoundToInt(1 / match.FixedDt()));
    SetPauseAvailable(false);
    Find("timerText").SetAlpha(0);
    Find("score").SetAlpha(0);

    // The resting size is read before the zoom is applied, so the camera must not be zoomed
    // already when this runs. With a size of 5 and a factor of 1.2 the view starts at 6, and
    // PlayCameraZoomInAsync brings it back to 5.
    _baseOrthoSize = _camera.OrthographicSize();
    if (_flow.introZoomFactor > 1) _camera.SetOrthographicSize(_baseOrthoSize * _flow.introZoomFactor);

    Find("roundBanner").SetActive(false);
    Find<Label>("vsOverlay/blueName").SetText(model.player.username);
    Find<Label>("vsOverlay/redName").SetText(model.opponent.username);
    Find("vsOverlay/blueAvatar").GetOrAdd<AvatarUI>().SetAvatar(model.player.avatarKey);
    Find("vsOverlay/redAvatar").GetOrAdd<AvatarUI>().SetAvatar(model.opponent.avatarKey);
    Find("vsOverlay").SetActive(true);
    SetPauseOverlayVisible(false);
    Find("result").SetActive(false);
    Find("submitFailed").SetActive(false);
    _learnedSkills.Hide();
    Find("countdown").SetActive(false);
}

// The speed is set back to 1 because SetCoveredInstant leaves the animator stopped at 0, and a
// clip played after it would stand still.
void Pvp_MatchHudController::PlayClip(std::string_view clip) {
    _animator.SetSpeed(1);
    _animator.Play(clip, 0);
}

// Holds the opening clip still with an opaque backdrop until PlayGameStartAsync runs that clip at
// normal speed.
void Pvp_MatchHudController::SetCoveredInstant() {
    _animator.Play(StateGameStart, 0);
    _animator.SetSpeed(0);
    Node& backdrop = Find("backdrop");
    backdrop.SetAlpha(1);
    backdrop.SetActive(true);
}

Task<> Pvp_MatchHudController::PlayCameraZoomInAsync() {
    if (_flow.introZoomFactor <= 1) co_return;
    const float from = _camera.OrthographicSize();
    co_await Tweens::Value(GetNode(), from, _baseOrthoSize, _flow.introZoomDuration,
                           [this](float size) { _camera.SetOrthographicSize(size); })
        .Eased(Ease::InOutCubic)
        .Unscaled();
}

// The versus overlay goes only after the configured delay, so a clip longer than that delay loses
// the overlay before it ends.
Task<> Pvp_MatchHudController::PlayGameStartAsync() {
    PlayClip(StateGameStart);
    co_await DelayUnscaled(_flow.gameStartDuration);
    Find("vsOverlay").SetActive(false);
}

Task<> Pvp_MatchHudController::ScoreFadeDelayedAsync() {
    co_await DelayUnscaled(_flow.scoreFadeDelay);
    co_await Tweens::Fade(Find("score"), 1, _flow.scoreFadeDuration).Eased(Ease::InOutQuad).Unscaled();
}

// Each text shrinks from 2.5 to full size while it fades out, 0.8 s apiece, so the three beats
// take about 2.4 s. Alpha and scale are reset for each beat because the same node is used again.
Task<> Pvp_MatchHudController::PlayCountdownAsync() {
    Node& countdown = Find("countdown");
    Node& beat = Find("countdown/beatText");
    countdown.SetActive(true);
    for (const std::string_view text : Beats) {
        Find<Label>("countdown/beatText").SetText(text);
        beat.SetAlpha(1);
        beat.SetScale(CountdownBeatStartScale);
        co_await Tweens::Scale(beat, 1, CountdownBeatSeconds)
            .Eased(Ease::OutBack)
            .With(Tweens::Fade(beat, 0, CountdownBeatSeconds).Eased(Ease::InQuad))
            .Unscaled();
    }
    countdown.SetActive(false);
    Find("timerText").SetActive(true);
    // This fade isn't awaited, so the countdown is over for its caller as soon as the clock begins
    // to appear.
    Tweens::Fade(Find("timerText"), 1, _flow.timerFadeDuration).Eased(Ease::InOutQuad).Unscaled();
}

// The banner stays up for the cover delay, the whole respawn and the reveal delay, so a slow
// respawn lengthens the step and is not cut off. The callback must not be empty, as it is called
// without a check.
Task<> Pvp_MatchHudController::PlayRoundStartAsync(int roundNumber, std::function<Task<>()> coveredRespawn) {
    Find("timerText").SetAlpha(0);
    Find<Label>("roundBanner/roundLabel").SetText(Loc::Format("PvP/ROUND", roundNumber));
    Find("roundBanner").SetActive(true);
    PlayClip(StateRoundStart);
    co_await DelayUnscaled(_flow.roundCoverPortion);
    co_await coveredRespawn();
    co_await DelayUnscaled(_flow.roundRevealPortion);
    Find("roundBanner").SetActive(false);
}

void Pvp_MatchHudController::SetPauseAvailable(bool available) { Find("pauseButton").SetActive(available); }

void Pvp_MatchHudController::SetPauseOverlayVisible(bool visible) {
    Find("pauseOverlay").SetActive(visible);
    if (visible) {
        // The exchange restores the music once for each time it was lowered. Hiding an overlay
        // that never lowered it, as Initialize does, publishes nothing.
        ShowSoundState();
    } else if (std::exchange(_isMusicDucked, false)) {
        Service<Router>().Publish(RestoreMusicVolumeEvent{});
    }
}

// Either setting counts as sound on, and both default to on. With music off and effects on, the
// first press of the button therefore turns both off, and the next turns both on.
bool Pvp_MatchHudController::IsSoundEnabled() const {
    const auto& settings = Service<KeyValueSettings>();
    return settings.GetBool(SettingsKeys::Sound, true) || settings.GetBool(SettingsKeys::Music, true);
}

void Pvp_MatchHudController::ShowSoundState() {
    // Only music that is switched on is lowered. The flag survives a mute made during the pause,
    // so closing the overlay still restores the volume.
    if (Service<KeyValueSettings>().GetBool(SettingsKeys::Music, true)) {
        Service<Router>().Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
        _isMusicDucked = true;
    }
    Find("soundOnIcon").SetActive(IsSoundEnabled());
    Find("soundOffIcon").SetActive(!IsSoundEnabled());
}

// The new state is worked out before either setting is written, since IsSoundEnabled reads them
// both. They are stored before ShowSoundState, which reads them back for the icons and lowers
// music that has just come on again.
void Pvp_MatchHudController::ToggleSound() {
    const bool isOn = !IsSoundEnabled();
    auto& settings = Service<KeyValueSettings>();
    settings.SetBool(SettingsKeys::Music, isOn);
    settings.SetBool(SettingsKeys::Sound, isOn);
    Service<Router>().Publish(SetMusicEnabledEvent{isOn});
    Service<Router>().Publish(SetSfxEnabledEvent{isOn});
    ShowSoundState();
}

void Pvp_MatchHudController::RefreshSkillRows(std::span<const Pvp_HeroDisplay> player,
                                              std::span<const Pvp_HeroDisplay> opponent) {
    PopulatePanel("bluePanel", player);
    PopulatePanel("redPanel", opponent);
    Pvp_PauseScreenRowView::PopulatePairs(Find("pauseOverlay"), player, opponent, _tables);
}

void Pvp_MatchHudController::PrimeLearnedSkills(std::span<const Pvp_HeroDisplay> player,
                                                std::span<const Pvp_HeroDisplay> opponent) {
    // Copies are kept, since the spans only borrow the caller's lists and the popup may open much
    // later.
    _playerHeroes.assign(player.begin(), player.end());
    _opponentHeroes.assign(opponent.begin(), opponent.end());
    _learnedSkills.Refresh({_playerHeroes, _opponentHeroes, _tables});
}

void Pvp_MatchHudController::PopulatePanel(std::string_view panel, std::span<const Pvp_HeroDisplay> heroes) {
    const Pvp_SkillItemLooks looks{Service<ItemIconDatabaseSo>(), Service<ItemRarityConfigSo>(), _tables};
    // The panel has three fixed rows: heroes past the third are not shown, and a missing hero or
    // an empty id hides its row. Rows can be refilled at will, because the views are reused where
    // they already exist.
    for (std::size_t row = 0; row < 3; ++row) {
        Node& rowNode = Find(fmt::format("{}/row{}", panel, row));
        const bool filled = row < heroes.size() && !heroes[row].heroId.empty();
        rowNode.SetActive(filled);
        if (!filled) continue;
        const std::string& heroId = heroes[row].heroId;
        const HeroTier tier =
            _tables ? HeroUtil::GetTier(HeroUtil::FindConfig(_tables->heroes, heroId)) : HeroTier::Normal;
        rowNode.Find("heroCard").GetOrAdd<HeroItemView>().Show(heroId, tier);
        ShowLearnedItems(rowNode, heroes[row].itemIds, looks);
    }
}

void Pvp_MatchHudController::OnLateUpdate() { RefreshRoundHud(); }

// Labels are rewritten only when their value changes, and the stored values start at -1 so that a
// first 0 is still written. The score follows the match in any state past boot, but the clock
// moves only while a round is running.
void Pvp_MatchHudController::RefreshRoundHud() {
    if (!_match || _match->Phase() == Pvp_FlowPhase::Boot) return;
    const Pvp_MatchComponent& state = _match->State();
    if (state.playerWins != _lastBlueScore)
        Find<Label>("score/blueScore").SetText(fmt::format("{}", _lastBlueScore = state.playerWins));
    if (state.opponentWins != _lastRedScore)
        Find<Label>("score/redScore").SetText(fmt::format("{}", _lastRedScore = state.opponentWins));
    if (state.state != Pvp_MatchState::Running) return;
    const int elapsed = state.tick - state.roundStartTick;
    // A round without a limit counts up in whole seconds. A limited one counts down, rounded up,
    // so 0 appears only when no tick is left: at 60 ticks per second and a limit of 5400, 61
    // elapsed ticks leave 5339, shown as 89.
    const int seconds = state.roundDurationTicks < 1
                            ? elapsed / _ticksPerSecond
                            : (std::max(0, state.roundDurationTicks - elapsed) + _ticksPerSecond - 1) / _ticksPerSecond;
    if (seconds != _lastSeconds) Find<Label>("timerLabel").SetText(fmt::format("{}", _lastSeconds = seconds));
}

// The panel is filled before the clip starts, so it opens with this match's names and ratings. The
// rating count then waits for the opening time plus the panel's own delay.
void Pvp_MatchHudController::ShowMatchResult(const Pvp_MatchResultModel& model, std::function<void()> onConfirm) {
    SetPauseAvailable(false);
    _matchResult.Prime(model, std::move(onConfirm));
    PlayClip(model.victory ? StateGameWin : StateGameLose);
    _matchResult.PlayRatingCountDelayed(_flow.resultOpenDuration);
}

void Pvp_MatchHudController::ShowSubmitFailed(std::function<void()> onRetry, std::function<void()> onAbandon) {
    _matchResult.ShowSubmitFailed(std::move(onRetry), std::move(onAbandon));
}

} // namespace vg
