#pragma once

#include "engine/scene/Behaviour.h"

// Behaviours that fit a node to the device's screen.

namespace vg {

class Image;
class Screen;

/// Anchors its node, whose parent covers the screen, to the part that notches and system bars leave free.
class SafeAreaHandler final : public Behaviour {
public:
    struct Deps {
        const Screen& screen;
    };
    SafeAreaHandler(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

private:
    void OnEnable() override { ApplySafeArea(); }
    void OnLateUpdate() override { ApplySafeArea(); }
    void ApplySafeArea();

    Deps _deps;
    Rect _appliedAnchors;
};

/// Lets a backdrop whose parent keeps to the safe area reach the edges of the screen all the same.
class MatchDeviceSize final : public Behaviour {
public:
    struct Deps {
        const Screen& screen;
    };
    MatchDeviceSize(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

private:
    void OnEnable() override { ApplyFullScreenSize(); }
    void OnLateUpdate() override { ApplyFullScreenSize(); }
    void ApplyFullScreenSize();

    Deps _deps;
};

/// Keeps its node's height within bounds, whether anchors, a layout or its content decide that height.
class HeightClamp final : public Behaviour {
public:
    HeightClamp(Node& node, float min, float max);

private:
    void OnEnable() override { Apply(); }
    void OnSizeChanged() override { Apply(); }
    void Apply();

    float _min;
    float _max;
};

/// Tiles the image on its node, one tile across the shorter side, and lets the pattern drift on game time.
class ScrollingBackgroundUI final : public Behaviour {
public:
    /// The speed is in tiles a second. `widthOffset` is taken off the width that one tile would span.
    ScrollingBackgroundUI(Node& node, Vec2 scrollSpeed, float widthOffset);

private:
    void OnUpdate() override;

    Image& _image;
    Vec2 _scrollSpeed;
    float _widthOffset;
    Vec2 _drift;
};

} // namespace vg
