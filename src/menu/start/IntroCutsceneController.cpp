/*
 * Plays the intro clip on a canvas of its own, then asks for the gameplay scene. ShowCanvas builds
 * the canvas with the clip held still, and PlayAsync sets it going and waits on one completion
 * source that both the clip's end and the skip button complete. The canvas stays up until the new
 * scene has loaded.
 */
#include "menu/start/IntroCutsceneController.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/TrackingMessages.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace vg {
namespace {

constexpr std::string_view Clip = "intro";
constexpr std::string_view SkipButton = "skipButton";
constexpr float SkipPromptFadeDelay = 1;

} // namespace

void IntroCutsceneController::ShowCanvas() {
    // Set before the work, so a failed preparation isn't tried again. PlayAsync calls this too, so
    // an earlier call is optional.
    if (std::exchange(_isPrepared, true)) return;
    try {
        Prepare();
    } catch (const std::exception& error) {
        GameLogger::LogError("UI", "[IntroCutscene] Video playback error: {0}", error.what());
        RemoveCanvas();
    }
}

void IntroCutsceneController::Prepare() {
    _cutsceneCanvas = GetNode().Instantiate(Prefab);
    Listen(_cutsceneCanvas->Find<Button>(SkipButton).OnClick, this, &IntroCutsceneController::SkipCutscene);
    _cutsceneCanvas->Find(SkipButton).SetActive(false);

    Animator& animator = _cutsceneCanvas->Get<Animator>();
    if (!animator.HasClip(Clip)) throw Error("{} has no clip '{}'", Prefab, Clip);
    Listen(animator.OnClipEvent, this, &IntroCutsceneController::PlaySound);
    // At speed 0 the clip rests where it starts until PlayClipAsync sets the speed to 1.
    animator.SetSpeed(0);
    animator.Play(Clip);
}

void IntroCutsceneController::PlaySound(const std::string& name) {
    // Sounds are tried first, so a name found in both enums plays as a sound.
    if (const auto sfx = ParseEnum<SfxId>(name))
        _deps.router.Publish(PlaySfxEvent{*sfx});
    else if (const auto music = ParseEnum<MusicId>(name))
        _deps.router.Publish(PlayMusicEvent{*music});
    else
        GameLogger::LogError("UI", "[IntroCutscene] '{0}' is neither a sound nor a track", name);
}

Task<> IntroCutsceneController::PlayAsync(std::function<void()> onVideoReady) {
    if (std::exchange(_isPlaying, true)) co_return;
    _isSkipped = false;
    // A fresh source, so that a completion from before can't end this run at once.
    _ended = {};
    ShowCanvas();
    if (onVideoReady) RunLogged("UI", onVideoReady);

    _deps.router.Publish(FTUEStepCommand{"video_start", 1});
    // Without a canvas the wait is passed over, yet steps 1 and 3 and the scene change are still
    // published.
    if (_cutsceneCanvas) {
        Spawn(PlayClipAsync());
        Spawn(ShowSkipPromptAsync());
        co_await _ended;
        // After a skip the clip would otherwise run on, sounds included, while the next scene
        // loads.
        _cutsceneCanvas->Get<Animator>().SetSpeed(0);
    }
    // Cleared before the scene change, so that a late tap on skip does nothing.
    _isPlaying = false;

    if (_isSkipped) _deps.router.Publish(FTUEStepCommand{"video_skip", 2});
    _deps.router.Publish(FTUEStepCommand{"video_end", 3});
    _deps.router.Publish(SceneTransitionCommand{.sceneIndex = SceneIndex::Gameplay,
                                                .onAfterLoad = Bind(this, &IntroCutsceneController::RemoveCanvas)});
}

void IntroCutsceneController::SkipCutscene() {
    if (!_isPlaying) return;
    _isSkipped = true;
    _ended.Complete();
}

Task<> IntroCutsceneController::PlayClipAsync() {
    // The frame that built the menu is a long one, and must not eat the start of the clip.
    co_await NextFrame();
    Animator& animator = _cutsceneCanvas->Get<Animator>();
    animator.SetSpeed(1);
    co_await animator.PlayToEnd(Clip);
    _ended.Complete();
}

Task<> IntroCutsceneController::ShowSkipPromptAsync() {
    co_await DelayUnscaled(SkipPromptFadeDelay);
    // The clip may have ended or been skipped during the delay, and then the button stays hidden.
    if (_isPlaying) _cutsceneCanvas->Find(SkipButton).SetActive(true);
}

void IntroCutsceneController::RemoveCanvas() {
    if (_cutsceneCanvas) _cutsceneCanvas->Destroy();
}

} // namespace vg
