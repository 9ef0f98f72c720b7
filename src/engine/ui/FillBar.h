#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

/// A progress bar. Its child "fill" is laid out as it looks when the bar is full, and is shortened from there, so a
/// sliced picture keeps its round end.
class FillBar final : public Behaviour {
public:
    enum class From { Left, Right, Bottom, Top };

    explicit FillBar(Node& node, From from = From::Left);

    float Value() const { return _value; }
    /// From 0 to 1.
    void SetValue(float value);
    /// A bar towards nothing is full.
    void SetProgress(double current, double target) { SetValue(target > 0 ? static_cast<float>(current / target) : 1); }

private:
    Node& _fill = Find("fill");
    Rect _fullAnchors{_fill.AnchorMin(), _fill.AnchorMax()};
    Rect _fullOffsets{_fill.OffsetMin(), _fill.OffsetMax()};
    From _from;
    float _value = 1;
};

} // namespace vg
