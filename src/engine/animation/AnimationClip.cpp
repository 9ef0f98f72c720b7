/*
 * Finds clips by name and blends the keys of a track.
 */
#include "engine/animation/AnimationClip.h"

#include "base/math/Math.h"

#include <algorithm>

namespace vg {

ClipValue ClipTrack::Sample(float time) const {
    // The first key after `time`; of several keys at one time, the last wins.
    const auto to = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (to == keys.begin()) return to->value;
    const ClipKey& from = *std::prev(to);
    if (to == keys.end() || to->ease == Ease::Step) return from.value;
    // Between keys at 1 and 3, time 2 gives 0.5 before easing.
    const float progress = ApplyEase(to->ease, InverseLerp(from.time, to->time, time));
    return {LerpUnclamped(from.value.numbers, to->value.numbers, progress)};
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace vg
