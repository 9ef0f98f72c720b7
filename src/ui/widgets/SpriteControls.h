#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/AnimatedButton.h"

namespace vg {

class SpriteRenderer;

/// The standard button on a sprite of the world. Without a size of its own, it takes taps all over its picture.
class SpriteButton final : public AnimatedButton {
public:
    explicit SpriteButton(Node& node);
};

/// Makes a switch of the button on its node. The child "activeIndicator" shows while it is on.
class SpriteToggle final : public Behaviour {
public:
    explicit SpriteToggle(Node& node);

    bool IsOn() const { return _activeIndicator.IsActiveSelf(); }
    void SetIsOnWithoutNotify(bool isOn) { _activeIndicator.SetActive(isOn); }
    void Toggle();

    Signal<bool> OnToggled;

private:
    Node& _activeIndicator = Find("activeIndicator");
};

/// A progress bar in the world. Its sprite "fill" grows from the left.
class SpriteSlider final : public Behaviour {
public:
    explicit SpriteSlider(Node& node);

    float GetValueNormalized() const;
    void SetValueNormalized(float value);
    SpriteRenderer& FillSprite() const { return _fill; }

private:
    SpriteRenderer& _fill;
};

/// A button that a camera films into a texture. The pointer can't reach it there, so whoever shows the texture passes
/// presses in, as points of the world.
class RenderTextureButton final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// True when the point is on the button, even if it is too soon to press it again.
    bool TryPress(Vec2 worldPoint);
    void Release(Vec2 worldPoint);

    Signal<> OnClicked;

private:
    bool Covers(Vec2 worldPoint) const { return GetNode().WorldRect().Contains(worldPoint); }
    void ScaleTo(Vec2 scale, Ease ease);

    Vec2 _originalScale = GetNode().Scale();
    Tween _scaleTween;
    Tween _cooldown;
    bool _isPressed = false;
};

} // namespace vg
