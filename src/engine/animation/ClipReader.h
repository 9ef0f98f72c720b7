#pragma once

#include "engine/animation/AnimationClip.h"

namespace vg {

class PrefabElement;
class PrefabLibrary;
class SpriteLibrary;

/// Reads the clips of an `<animator>` element. A mistake throws an error that names file and line.
///
///     <animator play="idle" use="clips/biped">
///       <clip name="idle" length="1.2" loop="true">
///         <track node="body" y="0: 0 | 50%: 0.04 | 100%: 0" scale="0: 1 | 0.6: 0.97 1.03 | 1.2: 1"/>
///         <flipbook node="tail" fps="8" frames="heroes/fox/tail_{1..4}"/>
///       </clip>
///       <clip name="attack" next="idle">
///         <track node="arm" rotation="0: 0 | 0.2: 70 OutQuad | 0.28: -40 InQuad | 0.5: 0 OutBack"/>
///         <event time="0.28" name="hit"/>
///       </clip>
///       <clip name="slowAttack" from="attack" length="2"/>
///     </animator>
///
/// - A key is `TIME: VALUE [Ease]`, its time in seconds or as a share of the clip's `length`. The ease says how the
///   value arrives there; the default is the track's `ease`, then the clip's, then `InOutSine`.
/// - `x`, `y`, `position` and `rotation` add to the prefab's pose, and `scale` multiplies it. `size`, `alpha`, `tint`,
///   `active` and `sprite` replace what the prefab says. A track with no `node` moves the animator's own.
/// - A flip-book begins at `start`, and repeats until the clip ends.
/// - `length` defaults to the end of the last key, frame or event. `from` copies an earlier clip, stretched to fit.
/// - `use` lists prefabs whose own animators lend their clips. Tracks of those for absent nodes are skipped.
ClipSet ReadClips(const PrefabElement& animator, PrefabLibrary& prefabs, SpriteLibrary& sprites);

} // namespace vg
