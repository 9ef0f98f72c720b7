#pragma once

#include "combat/shots/views/DealerView.h"

namespace vg {

/// A thrown grenade. It flies a tumbling arc to its landing point, and reports when it is there.
class GrenadeBulletView final : public DealerView {
public:
    explicit GrenadeBulletView(Node& node);

private:
    /// From the prefab's "data-" attributes of the same names.
    struct Settings {
        float speed = 10;
        float minDuration = 0.15f;
        float maxDuration = 1;
        float rotationOffset = 0;
        float arcHeight = 1.5f;
        float spinDegrees = 540;
        float mainGrenadeScaleMultiplier = 1.5f;
    };

    void Equip() override;
    void Present() override;

    [[nodiscard]] float FlightDuration(float fuseTime) const;
    void UpdateArc(float progress);
    void OnLanded();

    Settings _settings;
    Vec2 _start;
    Vec2 _end;
    float _baseAngle = 0;
    float _spinSign = 0;
};

} // namespace vg
