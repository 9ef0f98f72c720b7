/*
 * Stretches a beam from the point where a bullet was fired to where it is now. The handler stores
 * that point on initialization, then turns position and scale into ends and width at every update.
 * The multiplier must be set before SetLaser, which is what writes it to the lines.
 */
#include "combat/shots/views/BeamLooks.h"

#include "base/math/Math.h"
#include "combat/components/Bullets.h"
#include "config/visuals/StrikeVisuals.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

LaserBeam::LaserBeam(const Node& root) {
    for (LineRenderer* line : root.GetAllInChildren<LineRenderer>())
        _lines.push_back({line, line->GetNode().Source()->Vector("thickness")});
}

void LaserBeam::SetLaser(Vec2 startPosition, Vec2 direction, float distance) {
    const Vec2 end = startPosition + Normalized(direction) * distance;
    // Scales the prefab's own thickness, never the renderer's current width, so repeated updates
    // don't compound.
    for (const auto& [renderer, widths] : _lines) {
        renderer->SetEnds(startPosition, end);
        renderer->SetWidth(widths.x * laserWidthMult, widths.y * laserWidthMult);
    }
}

void LaserBeam::SetEnabled(bool enabled) {
    for (const Line& line : _lines) line.renderer->SetEnabled(enabled);
}

BulletBeamHandler::BulletBeamHandler(Node& node, Deps deps)
    : DealerLook(node), _animConfig(deps.animConfig), _laserBeam(node), _picture(Find<SpriteRenderer>("picture")) {}

void BulletBeamHandler::Initialize() {
    _laserBeam.SetEnabled(true);
    _picture.SetEnabled(false);
}

void BulletBeamHandler::Deinitialize() {
    _laserBeam.SetEnabled(false);
    _picture.SetEnabled(true);
}

void BulletBeamHandler::OnViewInitialized() {
    _startPosition = Get<BulletPositionComponent>().position;
    SetWidthMultiplier();
    _laserBeam.SetLaser(_startPosition, {}, 0);
}

void BulletBeamHandler::OnViewUpdated() {
    const Vec2 travelled = Get<BulletPositionComponent>().position - _startPosition;
    const float distance = Length(travelled);
    SetWidthMultiplier();
    // A bullet that hasn't moved would divide by zero here; at length 0 the substitute direction
    // makes no difference.
    _laserBeam.SetLaser(_startPosition, distance > 0 ? travelled / distance : Vec2{1, 0}, distance);
}

void BulletBeamHandler::SetWidthMultiplier() {
    const Vec2 scales = _animConfig.beamDamageScaleRange;
    const Vec2 widths = _animConfig.beamWidthRange;
    // With scales from 1 to 3 and widths from 0.5 to 1.5, a scale of 2 gives strength 0.5 and a
    // multiplier of 1.
    const float strength = InverseLerp(scales.x, scales.y, Get<BulletScaleComponent>().scaleMultiplier);
    _laserBeam.laserWidthMult = Lerp(widths.x, widths.y, strength);
}

} // namespace vg
