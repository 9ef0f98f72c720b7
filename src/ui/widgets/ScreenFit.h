#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/ILayoutElement.h"

// Behaviours that fit a node to the device's screen.

namespace vg {

class Image;
class Screen;
class ScreenBands;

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

/// Lets a backdrop whose parent covers the canvas, or keeps to the safe area, reach the edges of the window all the
/// same. One that only runs across, such as a band of a screen, reaches the left and right edges and keeps its parent's
/// height.
class MatchDeviceSize final : public Behaviour {
public:
    struct Deps {
        const Screen& screen;
    };
    MatchDeviceSize(Node& node, Deps deps, bool acrossOnly = false)
        : Behaviour(node), _deps(deps), _acrossOnly(acrossOnly) {}

private:
    void OnEnable() override { ApplyFullScreenSize(); }
    void OnLateUpdate() override { ApplyFullScreenSize(); }
    void ApplyFullScreenSize();

    Deps _deps;
    bool _acrossOnly;
};

/// Keeps a popup's panel, and what sticks out of it such as its ribbon, inside the safe area and clear of the bands in
/// sight, such as the menu's header and tab bar. A panel too tall for the room first lets its growing parts (a list
/// with a `grow` and a `min-height`) give way, and is scaled down whole only when they can give no more; one that fits
/// but lies partly outside is moved in. Its node spans the popup, and the panel is its child "content".
class PopupFrame final : public Behaviour, public ILayoutElement {
public:
    /// Kept between the panel and the edges of its room.
    static constexpr float Margin = 24;

    struct Deps {
        const Screen& screen;
        const ScreenBands& bands;
    };
    PopupFrame(Node& node, Deps deps);

    /// Where the panel may lie, in screen units: the safe area less the bands in sight.
    Rect Room() const;

    float MeasureWidth() const override { return 0; }
    float MeasureHeight(float) const override { return 0; }
    /// Runs as the layout comes to the frame, before it comes to the panel, so that the panel is laid out at the
    /// height that the frame allows it in the same frame.
    void Arrange() override;

private:
    /// How far the panel's children reach past its edges at that size.
    Insets Overhang(Vec2 panelSize) const;
    /// What the panel's growing parts can give up of their heights.
    float GiveWay(float width) const;

    Deps _deps;
    Node& _panel;
    float _panelMaxHeight;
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
    Vec2 _fittedSize;
    Vec2 _drift;
};

} // namespace vg
