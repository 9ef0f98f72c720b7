/*
 * Draws the warnings of an attack: a spot on the ground that is pinned to the world, and a line
 * that brightens while aiming and then fades. Both count their own age with DeltaTime and derive
 * scale or alpha from it.
 */
#include "battle/enemies/bosses/kit/BossMarkers.h"

namespace vg {

void GroundMarker::Show(Vec2 position, float radius, float fillSeconds, Ease fillEase) {
    _position = position;
    _fillSeconds = fillSeconds;
    _fillEase = fillEase;
    _age = 0;
    GetNode().SetScale(radius);
    GetNode().SetWorldPosition(position);
    // Off and on again, so that its clips and particles start over.
    Hide();
    GetNode().SetActive(true);
}

void GroundMarker::OnLateUpdate() {
    // Set again each frame because the owner's movement would carry the marker along; this is also
    // where MoveTo takes effect.
    GetNode().SetWorldPosition(_position);
    _age += DeltaTime();
    // With no fill time the comparison fails at once, so the fill is full and nothing is divided
    // by zero.
    if (_fill) _fill->SetScale(_age < _fillSeconds ? ApplyEase(_fillEase, _age / _fillSeconds) : 1);
}

void AimLine::Aim(const AimLineConfig& config, float seconds, Vec2 direction, float length) {
    // With the default config, 0.25 s gives 0.5, which InOutQuad leaves at 0.5, so alpha is 0.3 +
    // 0.7 * 0.5 = 0.65.
    const float locked = seconds < config.indicatorLockingDuration ? seconds / config.indicatorLockingDuration : 1;
    Node& line = GetNode();
    line.SetAlpha(
        Lerp(config.indicatorMinAlpha, config.indicatorMaxAlpha, ApplyEase(config.indicatorLockingEase, locked)));
    line.SetRotation(AngleOf(direction) - 90); // It is drawn pointing up.
    line.SetSize({line.Size().x, length});
    line.SetActive(true);
    _isFading = false;
}

void AimLine::FadeOut(float seconds) {
    _fadeSeconds = seconds;
    // Fading starts from the present alpha, so a line let go before full brightness doesn't jump.
    _fadeFrom = GetNode().Alpha();
    _fadeAge = 0;
    _isFading = true;
}

void AimLine::Hide() {
    _isFading = false;
    GetNode().SetActive(false);
}

void AimLine::OnUpdate() {
    if (!_isFading) return;
    _fadeAge += DeltaTime();
    const float faded = _fadeAge < _fadeSeconds ? ApplyEase(Ease::OutQuad, _fadeAge / _fadeSeconds) : 1;
    Node& line = GetNode();
    line.SetAlpha(Lerp(_fadeFrom, 0.f, faded));
    if (faded < 1) return;
    _isFading = false;
    line.SetActive(false);
}

} // namespace vg
