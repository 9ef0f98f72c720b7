/*
 * Answers cast events with flames and an optional fan that follow the hero. Show picks the flames
 * by the arc, restarts the clock and places the parts at the cast's origin; from then on OnUpdate
 * moves them with the hero until the lifetime is over. FlamesOf makes each kind on first use and
 * keeps it, so later casts play the same instance again.
 */
#include "combat/skills/IncinerateDebugConeView.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Movement.h"
#include "combat/views/FanMesh.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "BLAZE";
constexpr float LeastAimSqr = 0.000001f;
/// A cone that lasts no time at all still shows, for a frame.
constexpr float ShortestLifetime = 0.0001f;

} // namespace

IncinerateDebugConeView::IncinerateDebugConeView(Node& node, World& world)
    : Behaviour(node),
      _heroes(world, With<PlayerTagComponent>),
      _originOffset(node.Source()->Vector("data-origin-offset")),
      _star2ArcThresholdDegrees(node.Source()->Float("data-star2-arc", 75)),
      _showFan(node.Source()->Bool("data-show-fan", true)),
      _arcSegments(node.Source()->Int("data-arc-segments", 24)) {
    // Hidden until the first cast, as _active starts out false.
    _fan.SetActive(false);
}

void IncinerateDebugConeView::OnStart() {
    _casts = Service<Router>().Subscribe<IncinerateCastEvent>(this, &IncinerateDebugConeView::Show);
}

void IncinerateDebugConeView::Show(const IncinerateCastEvent& cast) {
    // A cast that arrives while another still burns takes over its aim, range and clock.
    _cachedEnemyPos = cast.cachedEnemyPos;
    _range = cast.range;
    _elapsed = 0;
    _active = true;
    _lifetime = std::max(cast.lifetime, ShortestLifetime);
    const Vec2 origin = cast.origin + _originOffset;

    // Without a prefab there are no flames to start, but the fan below is still drawn.
    if (VfxInstance* flames = FlamesOf(cast.arc >= _star2ArcThresholdDegrees)) {
        // Only one kind shows at a time, so a change from narrow to wide hides the earlier root,
        // with any particles it still has.
        if (_shown && _shown != flames) _shown->root->SetActive(false);
        _shown = flames;
        flames->root->SetActive(true);
        Aim(*flames->root, origin, 1);
        if (flames->rootPs) {
            // Drops what is left of an earlier cast before the same emitter starts over.
            flames->rootPs->Clear();
            flames->rootPs->Play();
        }
    }
    if (_showFan) {
        FanMesh{.arc = cast.arc, .segments = _arcSegments}.ShowOn(_fan.Get<MeshRenderer>());
        _fan.SetActive(true);
        Aim(_fan, origin, _range);
    }
}

IncinerateDebugConeView::VfxInstance* IncinerateDebugConeView::FlamesOf(bool isWide) {
    // The optionals are members and are not emptied again, so the pointer returned here can be
    // kept in _shown.
    std::optional<VfxInstance>& flames = isWide ? _wide : _narrow;
    const std::string_view name = isWide ? "Star2" : "Star1";
    if (!flames) {
        const std::string_view prefab = GetNode().Source()->Text(isWide ? "data-star2" : "data-star1");
        if (prefab.empty()) {
            GameLogger::LogWarning(Tag,
                                   "[IncinerateConeView] The flames for {0} are not assigned: no incineration "
                                   "effect will play",
                                   name);
            // Nothing is stored in this case, so the next cast of this kind looks again and
            // repeats the warning.
            return nullptr;
        }
        Node& root = GetNode().Instantiate(prefab, false);
        root.SetName(fmt::format("{} (runtime)", prefab));
        flames = VfxInstance{&root, root.TryGetInChildren<ParticleEmitter>()};
    }
    return &*flames;
}

void IncinerateDebugConeView::OnUpdate() {
    if (!_active) return;
    _elapsed += DeltaTime();
    const Vec2 origin = HeroPosition() + _originOffset;
    if (_shown) Aim(*_shown->root, origin, 1);
    if (_showFan) Aim(_fan, origin, _range);
    // Tested after the parts are placed, so even the shortest cone is aimed once more before it
    // ends.
    if (_elapsed < _lifetime) return;

    _active = false;
    // The root stays active, so that particles in the air can finish, though it no longer follows
    // the hero.
    if (_shown && _shown->rootPs) _shown->rootPs->Stop();
    _fan.SetActive(false);
}

Vec2 IncinerateDebugConeView::HeroPosition() const {
    if (const MovementComponent* movement = _heroes.Single()) return movement->worldPosition;
    if (_shown) return _shown->root->WorldPosition();
    if (_showFan) return _fan.WorldPosition();
    return GetNode().WorldPosition();
}

void IncinerateDebugConeView::Aim(Node& part, Vec2 origin, float scale) const {
    part.SetWorldPosition(origin);
    // With the hero on the aim point itself there is no direction, so the part keeps its last
    // turn.
    if (const Vec2 toAim = _cachedEnemyPos - origin; SqrLength(toAim) > LeastAimSqr) part.SetRotation(AngleOf(toAim));
    // The flames pass 1 and so keep the scale their prefab gave them.
    if (scale != 1) part.SetScale(scale);
}

} // namespace vg
