#include "combat/shots/views/BeamLooks.h"

#include "base/math/Math.h"
#include "combat/components/Bullets.h"
#include "config/visuals/StrikeVisuals.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/LineRenderer.h"

namespace vg {

LaserBeam::LaserBeam(const Node& root) {
    for (LineRenderer* line : root.GetAllInChildren<LineRenderer>())
        _lines.push_back({line, line->GetNode().Source()->Vector("thickness")});
}

void LaserBeam::SetLaser(Vec2 from, Vec2 to, float laserWidthMult) {
    for (const auto& [renderer, widths] : _lines) {
        renderer->SetEnds(from, to);
        renderer->SetWidth(widths.x * laserWidthMult, widths.y * laserWidthMult);
    }
}

void BulletBeamHandler::OnViewInitialized() {
    _startPosition = Get<BulletPositionComponent>().position;
    OnViewUpdated();
}

void BulletBeamHandler::OnViewUpdated() {
    const Vec2 scales = _animConfig.beamDamageScaleRange;
    const Vec2 widths = _animConfig.beamWidthRange;
    const float strength = InverseLerp(scales.x, scales.y, Get<BulletScaleComponent>().scaleMultiplier);
    _laserBeam.SetLaser(_startPosition, Get<BulletPositionComponent>().position, Lerp(widths.x, widths.y, strength));
}

} // namespace vg
