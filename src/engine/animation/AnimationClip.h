#pragma once

#include "engine/tween/Ease.h"

#include <glm/ext/vector_float4.hpp>

#include <string>
#include <vector>

namespace vg {

struct Sprite;

/// What a track changes on its node. Up to `Scale`, values are relative to the pose that the prefab gives it.
enum class ClipChannel { X, Y, Position, Rotation, Scale, Size, Alpha, Tint, Active, Sprite };

/// The value of any channel: as many of the numbers as it needs, or the sprite.
struct ClipValue {
    glm::vec4 numbers;
    const Sprite* sprite = nullptr;
};

struct ClipKey {
    float time = 0;
    ClipValue value;
    /// How the value arrives here from the key before.
    Ease ease = Ease::Step;
};

struct ClipTrack {
    /// Index into the set's targets.
    std::size_t target = 0;
    /// In order of time, and never empty.
    std::vector<ClipKey> keys;

    /// The first and the last value hold beyond the ends.
    ClipValue Sample(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loops = false;
    /// The clip that follows, if any.
    std::string next;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// One channel of one node.
struct ClipTarget {
    std::string nodePath;
    ClipChannel channel;
    /// Where the puppet's own clips first use it. Empty when only shared clips do, and then the node may be absent.
    std::string requiredAt;
};

/// The clips of one `<animator>`, shared by all copies of its prefab.
struct ClipSet {
    std::vector<AnimationClip> clips;
    std::vector<ClipTarget> targets;

    const AnimationClip* Find(std::string_view name) const;
};

} // namespace vg
