/*
 * Moves a playhead over the current clip, writes the sampled pose through one binding per target
 * and emits the events it passes. OnUpdate drives Advance, and any change of clip goes through
 * Switch. Writing to nodes, emitting an event or resuming a waiter can lead back into Play, so the
 * longer steps remember `_playCount` and give up when it has changed.
 */
#include "engine/animation/Animator.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "engine/animation/ClipBinding.h"
#include "engine/animation/ClipReader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabLibrary.h"

#include <algorithm>
#include <map>

namespace vg {
namespace {

// A loop without length is treated as a still pose, since PassAt divides by the length.
bool Repeats(const AnimationClip& clip) { return clip.loops && clip.length > 0; }

/// How many whole passes lie before `time`.
int PassAt(const AnimationClip& clip, double time) { return Repeats(clip) ? FloorToInt(time / clip.length) : 0; }

bool Moves(const AnimationClip* clip, std::size_t target) {
    return clip && std::ranges::find(clip->tracks, target, &ClipTrack::target) != clip->tracks.end();
}

} // namespace

Animator::Animator(Node& node, std::shared_ptr<const ClipSet> clips, std::string_view defaultClip)
    : Behaviour(node), _clips(std::move(clips)), _defaultClip(_clips->Find(defaultClip)) {
    _bindings.reserve(_clips->targets.size());
    // Binding i belongs to target i, so a track's index serves both lists. The rest pose is read
    // here, before this animator moves anything.
    for (const ClipTarget& target : _clips->targets) _bindings.emplace_back(node, target);
}

Animator::~Animator() = default;

void Animator::Play(std::string_view clip, float normalizedTime) {
    if (const AnimationClip* found = _clips->Find(clip))
        return Switch(found, static_cast<double>(Clamp01(normalizedTime)) * found->length);
    if (std::ranges::find(_reportedMissing, clip) != _reportedMissing.end()) return;
    _reportedMissing.emplace_back(clip);
    GameLogger::LogError("ANIMATION", "{} has no clip '{}'", GetNode().Path(), clip);
}

Future<> Animator::PlayToEnd(std::string_view clip) {
    Play(clip, _speed < 0 ? 1 : 0);
    // There is nothing to wait for when the clip ended at once, or when the name is unknown and
    // the former clip is still current.
    if (_finished || CurrentClip() != clip) return {};
    if (!_done) _done.emplace();
    return _done->GetFuture();
}

void Animator::Stop() { Switch(nullptr, 0); }

bool Animator::HasClip(std::string_view clip) const { return _clips->Find(clip) != nullptr; }

float Animator::ClipLength(std::string_view clip) const {
    const AnimationClip* found = _clips->Find(clip);
    return found ? found->length : 0;
}

std::string_view Animator::CurrentClip() const { return _clip ? std::string_view(_clip->name) : ""; }

float Animator::Progress() const {
    if (!_clip) return 0;
    return _clip->length > 0 ? static_cast<float>(_time / _clip->length) : 1;
}

void Animator::OnEnable() {
    // Switch clears the wish, so a clip asked for while the animator was off is kept.
    if (_wantsDefaultClip && _defaultClip) Switch(_defaultClip, 0);
}

void Animator::OnDisable() {
    _wantsDefaultClip = true;
    ResumeWaiters();
}

void Animator::OnUpdate() {
    if (_clip && _speed != 0) Advance(_speed * (_unscaled ? UnscaledDeltaTime() : DeltaTime()));
}

void Animator::Switch(const AnimationClip* clip, double time) {
    const AnimationClip* previous = std::exchange(_clip, clip);
    // Taken out before anything else runs, so that a waiter who calls PlayToEnd on being resumed
    // gets a source of its own.
    const auto interrupted = std::exchange(_done, std::nullopt);
    _time = time;
    // A forward start at the end is finished already; when running backwards, Advance finds the
    // end at 0.
    _finished = !clip || (_speed >= 0 && time >= clip->length);
    _justStarted = true;
    _wantsDefaultClip = false;
    ++_playCount;

    // What the new clip moves too is left alone, since ShowPose writes it next.
    if (previous && previous != clip)
        for (const ClipTrack& track : previous->tracks)
            if (!Moves(_clip, track.target)) _bindings[track.target].Restore();
    ShowPose();
    if (interrupted) interrupted->Complete();
}

void Animator::Advance(float seconds) {
    // Without this, a zero step would count as backwards below, and finish a clip that stands at
    // 0.
    if (seconds == 0) return;
    const AnimationClip& clip = *_clip;
    const unsigned play = _playCount;
    const double from = _time;
    const double unclamped = from + seconds;
    // A loop's time is not wrapped, so that Progress can count its passes.
    _time = Repeats(clip) ? unclamped : Clamp<double>(unclamped, 0, clip.length);

    // A held pose is not written again, so that other code may move the nodes on from it.
    if (_time != from) ShowPose();
    // If the pose led to another Play, the exchange is not reached, and the new clip keeps its
    // `_justStarted`.
    if (play == _playCount) EmitEvents(from, _time, std::exchange(_justStarted, false));
    // A loop gets past this from the end of its first pass on: it counts as finished and its
    // waiters resume, yet it plays on.
    if (play != _playCount || (seconds > 0 ? _time < clip.length : _time > 0)) return;

    _finished = true;
    if (seconds > 0 && !clip.loops && !clip.next.empty())
        Switch(_clips->Find(clip.next), 0);
    else
        ResumeWaiters();
}

void Animator::ShowPose() {
    if (!_clip) return;
    const unsigned play = _playCount;
    // With a length of 2, time 5 lies in pass 2 and samples at 1. Backwards, time -0.5 lies in
    // pass -1 and samples at 1.5.
    const auto time = static_cast<float>(_time - static_cast<double>(PassAt(*_clip, _time)) * _clip->length);
    for (const ClipTrack& track : _clip->tracks)
        if (play == _playCount) _bindings[track.target].Apply(track.Sample(time));
}

void Animator::EmitEvents(double from, double to, bool includeFrom) {
    const AnimationClip& clip = *_clip;
    const unsigned play = _playCount;
    const int step = to >= from ? 1 : -1;
    const std::size_t count = clip.events.size();
    // Covers the passes of both ends. With a length of 1 and an event at 0.2, a step from 0.9 to
    // 1.3 tries 0.2, which is outside, then 1.2, which is emitted.
    for (int pass = PassAt(clip, from); count > 0 && pass != PassAt(clip, to) + step; pass += step) {
        for (std::size_t i = 0; i < count && play == _playCount && !IsEnded(); ++i) {
            const ClipEvent& event = clip.events[step > 0 ? i : count - 1 - i];
            const double time = static_cast<double>(pass) * clip.length + event.time;
            const bool isPassed = time >= std::min(from, to) && time <= std::max(from, to);
            // An event exactly at `from` went out at the end of the step before, unless the clip
            // has just started.
            if (isPassed && (includeFrom || time != from)) OnClipEvent.Emit(event.name);
        }
    }
}

void Animator::ResumeWaiters() {
    if (const auto done = std::exchange(_done, std::nullopt)) done->Complete();
}

void RegisterAnimatorTag(PrefabLibrary& prefabs) {
    // Pools copy a prefab thousands of times, so each element is read only once.
    std::map<const PrefabElement*, std::shared_ptr<const ClipSet>> read;
    prefabs.RegisterAttachment("animator", [&prefabs, read](Node& node, const PrefabElement& element) mutable {
        std::shared_ptr<const ClipSet>& clips = read[&element];
        // The cache goes by the element's address, so elements must stay where they are for as
        // long as this attachment is registered.
        if (!clips)
            clips = std::make_shared<ClipSet>(ReadClips(element, prefabs, node.Services().Get<SpriteLibrary>()));

        const std::string_view defaultClip = element.Text("play");
        if (!defaultClip.empty() && !clips->Find(defaultClip))
            element.Fail(fmt::format("there is no clip '{}'", defaultClip));
        node.Add<Animator>(clips, defaultClip).SetUnscaled(element.Bool("unscaled"));
    });
}

} // namespace vg
