#pragma once

namespace vg {

/// The feel of scrolling along one axis: follows the finger, coasts after a flick, and stretches like rubber past
/// either end. The offset runs from 0 (the start of the content) to the extent (its end).
class ScrollMotion final {
public:
    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float Extent() const { return _extent; }
    [[nodiscard]] float Velocity() const { return _velocity; }
    [[nodiscard]] bool IsHeld() const { return _held; }

    /// Content that got shorter is pulled into range at once, rather than springing there.
    void SetLengths(float content, float viewport);
    /// Goes to the offset, kept within range, and stands still.
    void JumpTo(float offset);
    void Stop() { _velocity = 0; }

    void Grab();
    void Pull(float distance);
    void Release() { _held = false; }

    void Advance(float deltaTime);

private:
    [[nodiscard]] float Overshoot(float offset) const;
    void Coast(float deltaTime);

    float _offset = 0;
    float _extent = 0;
    float _viewport = 0;
    float _velocity = 0;
    float _fingerOffset = 0; ///< Where the content would be without the rubber.
    float _previousOffset = 0;
    bool _held = false;
};

} // namespace vg
