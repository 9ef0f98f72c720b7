#pragma once

namespace vg {

/// How far a looping decoration is from its rest pose at one moment.
struct LoopPose {
    float scale = 1;
    float lift = 0;
    float tilt = 0; ///< Degrees.
};

// Each motion is a function of the game clock alone, so that decorations with equal settings move in step.

/// Two hops, leaning to one side and then to the other, and a rest.
struct BounceMotion {
    float bounceDuration = 1.5f;
    float minScale = 0.8f;
    float maxScale = 1.2f;
    float bounceHeight = 25;
    float rotationAngle = 5;
    float delay = 0;
    float delayBetweenCycles = 2;

    [[nodiscard]] LoopPose At(double clock) const;
};

/// One smooth hop and a rest.
struct VerticalBounceMotion {
    float bounceDuration = 1;
    float minScale = 1;
    float maxScale = 1.2f;
    float bounceHeight = 25;
    float delayBetweenCycles = 2;

    [[nodiscard]] LoopPose At(double clock) const;
};

/// A squash, a jump, a landing and a rest.
struct JumpMotion {
    float jumpDuration = 0.3f;
    float delayBetweenCycles = 2;
    float delay = 0;
    float squashScale = 0.85f;
    float jumpScale = 1.15f;
    float jumpHeight = 20;
    float squashDip = 8;

    [[nodiscard]] LoopPose At(double clock) const;
};

} // namespace vg
