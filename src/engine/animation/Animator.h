#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

namespace vg {

struct AnimationClip;
class ClipBinding;
struct ClipSet;
class PrefabLibrary;

/// Plays keyframed clips, one at a time, on its node and those below. ClipReader.h describes how they are written.
/// Time passes for it only while it is running.
class Animator final : public Behaviour {
public:
    /// The nodes' present pose is the one that the clips are relative to. `defaultClip` starts whenever the animator is
    /// enabled, unless another was asked for while it was off.
    Animator(Node& node, std::shared_ptr<const ClipSet> clips, std::string_view defaultClip = {});
    ~Animator() override;

    /// Starts a clip, or restarts it, and shows it at once: `Play(name, 1)` jumps to its last pose. What only the
    /// previous clip moved goes back to rest. An unknown name is logged once, and changes nothing.
    void Play(std::string_view clip, float normalizedTime = 0);
    /// Completes when the clip has played through once, and also when it is replaced or stopped, or the animator is
    /// disabled: look at `CurrentClip` before playing a follow-up.
    Future<> PlayToEnd(std::string_view clip);
    /// Puts everything back to rest.
    void Stop();

    /// 0 holds the pose, and below 0 runs backwards. It stays from clip to clip.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    /// Runs on real time, so also while the game is paused.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    bool HasClip(std::string_view clip) const;
    /// Seconds at speed 1; 0 when there is no such clip.
    float ClipLength(std::string_view clip) const;
    /// Empty when there is none. A clip that has ended stays the current one, and holds its last pose.
    std::string_view CurrentClip() const;
    /// From 0 to 1; a loop counts on, so that 2.5 is the middle of its third pass.
    float Progress() const;
    /// The current clip has played through at least once, or there is none.
    bool IsFinished() const { return _finished; }

    /// The name of each event that the clip passes, in either direction.
    Signal<std::string> OnClipEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Switch(const AnimationClip* clip, double time);
    void Advance(float seconds);
    void ShowPose();
    void EmitEvents(double from, double to, bool includeFrom);
    void ResumeWaiters();

    std::shared_ptr<const ClipSet> _clips;
    std::vector<ClipBinding> _bindings;
    const AnimationClip* _defaultClip;
    const AnimationClip* _clip = nullptr;
    /// Seconds into the clip, over all its passes.
    double _time = 0;
    float _speed = 1;
    /// Changes with every Play, so that a listener that starts another clip is noticed.
    unsigned _playCount = 0;
    bool _unscaled = false;
    bool _justStarted = false;
    bool _finished = true;
    bool _wantsDefaultClip = true;
    std::optional<TaskSource<>> _done;
    std::vector<std::string> _reportedMissing;
};

/// Teaches prefabs `<animator play="..." use="..." unscaled="true">`, which adds an Animator to the node it stands in.
void RegisterAnimatorTag(PrefabLibrary& prefabs);

} // namespace vg
