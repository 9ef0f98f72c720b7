#pragma once

#include "engine/render/Drawable.h"
#include "engine/world/Ribbon.h"

namespace vg {

/// A fading band behind a moving node. Its colour is the node's tint.
///
///     <trail seconds="0.25" thickness="0.3 0" end-color="#ff7a2e00" src="fx/streak" additive="true"/>
///
/// The two thicknesses are those of the head and the tail; the sprite's right end is at the head. It starts afresh
/// whenever it is enabled, so a pooled view draws no streak from its last use.
class TrailRenderer final : public Drawable {
public:
    using Drawable::Drawable;
    void Configure(const PrefabElement& element);

    /// For after a jump.
    void Clear() { _samples.clear(); }
    /// While it is off, what is there fades away.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void SetWidth(float head, float tail) { _widths = {head, tail}; }

    void Draw(DrawList& list, Color tint) override;

private:
    struct Sample {
        Vec2 position;
        float time = 0;
    };

    void OnEnable() override { Clear(); }
    void OnLateUpdate() override;

    /// Oldest first.
    std::vector<Sample> _samples;
    std::vector<RibbonPoint> _points;
    const Sprite* _sprite = nullptr;
    Material _material;
    float _seconds = 0.25f;
    /// At the head and at the tail.
    Vec2 _widths{0.2f, 0};
    Color _endColor{1, 1, 1, 0};
    bool _emitting = true;
};

} // namespace vg
