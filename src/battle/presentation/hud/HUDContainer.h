#pragma once

#include "base/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Camera;
class PrefabElement;

/// Holds one group of the HUD at a point of the screen, and sizes it by the screen's shape: a screen wider or narrower
/// than the reference one, a tablet or a tall phone, shows the group smaller. The group is drawn on the HUD's canvas,
/// whose coordinates are the screen's, at the size that the gameplay camera would show it in the world.
///
///     <node name="topLeftGroup" pivot="0 1" size="400 700" data-hud-anchor="TopLeft" data-screen-offset="0 0"/>
class HUDContainer final : public Behaviour {
public:
    enum class AnchorType {
        Top = 0,
        TopLeft = 1,
        TopRight = 2,
        Center = 3,
        Bottom = 4,
        BottomLeft = 5,
        BottomRight = 6,
        Left = 7,
        Right = 8
    };

    struct Settings {
        AnchorType anchor = AnchorType::Top;
        /// Percent of the screen area, each axis within -100 to 100.
        Vec2 screenOffsetPercentage{0, -5};
        bool useSafeArea = true;
        float baseScale = 0.5f;
        float scaleMultiplier = 0.8f;
        /// Pixels; each axis at least 100.
        Vec2 referenceResolution{1440, 2560};
        float referenceOrthoSize = 10;
        /// Keeps the group's size on the screen as the camera zooms.
        bool maintainScreenSize = true;

        /// From the node's `data-` attributes; what they leave out keeps the defaults above.
        static Settings Read(const PrefabElement* source);
    };

    struct Deps {
        const Screen& screen;
        const Camera& camera;
    };
    HUDContainer(Node& node, Deps deps, Settings settings);

    /// Places the group, then scales it.
    void UpdateHUD();
    /// The anchor's point in viewport units of the whole screen, for an area of the screen given in the same units as
    /// the screen's own rectangle.
    Vec2 GetViewportAnchorPosition(const Rect& screenArea) const;
    /// The group's scale in world units a unit of its own, as the camera sees it.
    float LastCalculatedScale() const { return _lastCalculatedScale; }

private:
    void OnStart() override { UpdateHUD(); }
    void OnLateUpdate() override;
    Rect ScreenArea() const;
    Rect SafeArea() const;
    void UpdatePosition();
    void UpdateScale();

    Deps _deps;
    Settings _settings;
    float _lastCalculatedScale = 1;
    PixelSize _lastScreen;
    float _lastOrthoSize = 0;
    Rect _lastSafeArea;
    bool _scaleDirty = false;
};

/// Gives one piece of a HUD group a size of its own within the group.
class HUDElement final : public Behaviour {
public:
    HUDElement(Node& node, bool useCustomScale = false, float customScaleMultiplier = 1);

    /// Applies the multiplier, or with `enable` false sets the piece back to its plain size.
    void SetCustomScale(bool enable, float multiplier);
    void ApplyCustomScale();

private:
    void OnStart() override {
        if (_useCustomScale) ApplyCustomScale();
    }

    bool _useCustomScale;
    float _customScaleMultiplier;
};

} // namespace vg
