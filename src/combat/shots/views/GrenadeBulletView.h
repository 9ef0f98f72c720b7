#pragma once

#include "combat/shots/views/DealerView.h"

namespace vg {

/// A thrown grenade, tumbling along its arc as far through its flight as the rules have counted it.
class GrenadeBulletView final : public DealerView {
public:
    explicit GrenadeBulletView(Node& node);

private:
    /// From the prefab's "data-" attributes of the same names.
    struct Settings {
        float rotationOffset = 0;
        float arcHeight = 1.5f;
        float spinDegrees = 540;
        float mainGrenadeScaleMultiplier = 1.5f;
    };

    void Equip() override;
    void Present() override;
    void Follow() override;

    void ShowArc(float progress);

    Settings _settings;
    Vec2 _start;
    Vec2 _end;
    float _baseAngle = 0;
    float _spinSign = 0;
};

} // namespace vg
