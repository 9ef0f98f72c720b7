/*
 * Steps a sprite holder through a list of pictures at a fixed rate, and builds such a stepper from
 * a prefab tag. Enabling shows a first frame and may start play; updates then fill one clock, and
 * a full period moves the index on by one or ends a single run. Showing a frame by hand leaves
 * that clock alone.
 */
#include "engine/animation/ManualSpriteAnimator.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {

ManualSpriteAnimator::ManualSpriteAnimator(Node& node, Settings settings)
    : Behaviour(node), _holder(node.Get<ISpriteHolder>()), _settings(std::move(settings)) {
    // The time shown so far of the frame on show.
    KeepClock();
}

void ManualSpriteAnimator::ResumeAnimation() {
    if (!std::exchange(_isPlaying, true)) ClockTime() = 0;
}

void ManualSpriteAnimator::StopAnimation() {
    _isPlaying = false;
    DisarmClock();
}

void ManualSpriteAnimator::SetFrameRate(float frameRate) {
    _settings.frameRate = frameRate;
    // The clock was armed for the old period; the next OnUpdate arms it for the new one. Time
    // already shown still counts.
    DisarmClock();
}

void ManualSpriteAnimator::ShowFrame(int index) {
    _currentSpriteIndex = Clamp(index, 0, FrameCount() - 1);
    _holder.SetSprite(_settings.runCycleSprites[static_cast<std::size_t>(_currentSpriteIndex)]);
}

void ManualSpriteAnimator::OnEnable() {
    ShowFrame(_settings.randomizeFirstFrame ? Service<CosmeticRandom>().Range(0, FrameCount() - 1) : 0);
    if (_settings.autoPlay) ResumeAnimation();
}

void ManualSpriteAnimator::OnUpdate() {
    if (!_isPlaying || _settings.frameRate <= 0) return;
    // Until the next picture is due, the stage winds the clock on by itself.
    const float period = 1 / _settings.frameRate;
    ArmClock(period);
    // At 12 frames a second the period is about 0.083 s, so updates of 0.05 s pass it on the
    // second, at 0.1 s. The surplus is dropped, and a slow update moves on by one picture.
    if ((ClockTime() += DeltaTime()) < period) return;

    ClockTime() = 0;
    const int next = _currentSpriteIndex + 1;
    if (next == FrameCount() && _settings.animationMode == AnimationMode::Single)
        Finish();
    else
        ShowFrame(next % FrameCount());
}

void ManualSpriteAnimator::Finish() {
    // Comes before the disabling, so that a later OnEnable finds play stopped and ResumeAnimation
    // starts the clock from zero.
    StopAnimation();
    if (_settings.shouldOnlyDisableComponent)
        SetEnabled(false);
    else
        GetNode().SetActive(false);
}

void RegisterFramesTag(PrefabLibrary& prefabs) {
    prefabs.RegisterAttachment("frames", [](Node& node, const PrefabElement& element) {
        ManualSpriteAnimator::Settings settings{
            .runCycleSprites = node.Services().Get<SpriteLibrary>().GetAll(element.RequiredText("src"))};
        // ShowFrame reads the list even at its lowest index, so it needs one entry.
        if (settings.runCycleSprites.empty()) element.Fail("'src' names no sprite");
        settings.frameRate = element.Float("fps", settings.frameRate);
        settings.autoPlay = element.Bool("play", true);
        settings.randomizeFirstFrame = element.Bool("random-start");
        settings.animationMode = element.Choice("mode", AnimationMode::Loop,
                                                {{"loop", AnimationMode::Loop}, {"single", AnimationMode::Single}});
        settings.shouldOnlyDisableComponent = element.Bool("keep-node");
        node.Add<ManualSpriteAnimator>(std::move(settings));
    });
}

} // namespace vg
