#include "battle/enemies/EnemyView.h"

#include "battle/enemies/EnemyDrawOrder.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/PoolableEntity.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/WorkSamples.h"
#include "engine/world/SortingGroup.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

constexpr float SeparationSeconds = 0.4f;
constexpr float ChildScale = 0.7f;

// The crowd can't shove an enemy that is held still.
BodyType BodyTypeFor(const EnemyVisualStateView& looks) {
    return looks.IsHeldStill() ? BodyType::Kinematic : BodyType::Dynamic;
}

// The view, with the aura and crown shown if it is an elite's. Only those of elites are built: no other kind ever shows
// them. The looks are made after, as they colour the crown with the body.
Node& WithEliteParts(Node& view, const std::string& id) {
    const bool isElite = PlainKindOf(id) != id;
    view.Find("eliteAura").SetActive(isElite);
    view.Find("eliteCrown").SetActive(isElite);
    return view;
}

} // namespace

EnemyView::EnemyView(Node& node)
    : EntityProvider(node),
      _visualStateView(WithEliteParts(node, node.Get<PoolableEntity>().ViewId()),
                       PlainKindOf(node.Get<PoolableEntity>().ViewId())),
      _body(node.Get<RigidBody>()),
      _collider(node.Get<Collider>()),
      _sorting(node.Get<SortingGroup>()),
      _defaultCapsuleSize(_collider.Size()),
      _spawnMass(_body.Mass()),
      _enemyId(node.Get<PoolableEntity>().ViewId()),
      _size(Service<EnemySizeRegistry>().GetSizeDefinition(_enemyId)) {
    _visualStateView.Foresee(_size.worldUnitSize);
}

void EnemyView::Initialize() {
    const WorkSample sample("EnemyView.Initialize");
    AddAll<EnemyTagComponent, MovementComponent, FacingComponent, CollisionDamageComponent, HealthComponent,
           DropXPComponent, IsSpawningTag, KatanaTagComponent, InitialHealthComponent, KnockbackComponent,
           DespawnableComponent, SeparationComponent, WeakenedComponent>();
    _facing = &Get<FacingComponent>();
    Set(EntityViewComponent{.entityViewRef = this, .followsAlone = true, .readsHoldings = true});
    Set(DamageViewComponent{&_visualStateView});
    Set(DeathFallComponent{_visualStateView.DeathTime()});
    Set(PhysicsMovementComponent{&_body});
    Set(Rigidbody2DComponent{&_body, &_collider});

    _body.SetType(_setType = BodyType::Dynamic);
    _body.SetMass(_spawnMass);
    _body.SetSimulated(true);
    _visualStateView.Reset();
    _spawnFrame = _world.Frame();
    _separationTimeLeft = SeparationSeconds;
    _isFollowedAlone = false;
    if (auto* registry = ColliderEntityRegistry::Instance()) registry->Register(&_collider, GetEntity());
}

void EnemyView::Deinitialize() {
    const WorkSample sample("EnemyView.Deinitialize");
    if (auto* registry = ColliderEntityRegistry::Instance()) registry->Unregister(&_collider);
    _visualStateView.LetGoOfPoof();
}

void EnemyView::OnViewInitialized() {
    const float scale =
        _size.worldUnitSize / _visualStateView.PictureHeight() * (Has<ChildEnemyTagComponent>() ? ChildScale : 1);
    ApplySize(scale);
    _body.SetPosition(Get<MovementComponent>().worldPosition);
    _baseDrawOrder = EnemyDrawOrder::BaseOf(Get<EnemyTagComponent>().enemyTag);
    _sorting.SetOrder(WantedDrawOrder());

    // It is switched on with those of the other enemies near the hero.
    _collider.SetEnabled(false);
    _collider.SetExcludedLayers(0);
    _collider.SetCapsule(_defaultCapsuleSize * GetNode().Source()->Float("data-large-collider", 1));

    const float reach = Service<EnemySeparationConfigSo>().GetConfig(_enemyId).radiusMultiplier;
    Get<SeparationComponent>().separationRadius =
        scale * std::max(_defaultCapsuleSize.x, _defaultCapsuleSize.y) * reach;
}

bool EnemyView::FollowAlone(float deltaTime) {
    _isFollowedAlone = false;
    // A dying enemy wakes and puts to sleep nodes and changes its body: all of its update waits.
    const Holdings held = _world.HoldingsOf(GetEntity());
    if (held.Has<IsDeadTagComponent>()) return true;
    // Settling touches only the entity and the body, which the looks don't read.
    _visualStateView.FollowAlive(held, *_facing, deltaTime);
    // An icon that comes or goes waits for the view's update, which comes after all the follows: its node is asked
    // for now, so that it is near by then.
    const bool hasIconsToShow = _visualStateView.HasIconsToShow();
    if (hasIconsToShow) _visualStateView.PrefetchIcons();
    _isFollowedAlone =
        _separationTimeLeft > 0 || hasIconsToShow || MayNeedOtherType() || WantedDrawOrder() != _sorting.Order();
    return _isFollowedAlone;
}

void EnemyView::OnViewUpdated() {
    if (_separationTimeLeft > 0) AdvanceSpawn();
    if (std::exchange(_isFollowedAlone, false)) {
        _visualStateView.ShowIcons();
    } else {
        const Holdings held = _world.HoldingsOf(GetEntity());
        if (held.Has<IsDeadTagComponent>()) _collider.SetEnabled(false);
        _visualStateView.UpdateVisualState(held, *_facing, DeltaTime());
    }
    if (MayNeedOtherType()) _body.SetType(_setType = BodyTypeFor(_visualStateView));
    _sorting.SetOrder(WantedDrawOrder());
}

int EnemyView::WantedDrawOrder() const {
    return _baseDrawOrder + EnemyDrawOrder::OffsetOf(_visualStateView.Strongest());
}

// The body lies elsewhere in memory, and is looked at only when it may be held still: nothing but this view ever makes
// it kinematic, and whatever else changes its type makes it dynamic.
bool EnemyView::MayNeedOtherType() const {
    const BodyType wanted = BodyTypeFor(_visualStateView);
    if (wanted == BodyType::Dynamic && _setType == BodyType::Dynamic) return false;
    return wanted != _body.Type();
}

void EnemyView::ApplySize(float scale) {
    GetNode().SetScale(scale);
    if (scale <= 0) return;
    // The badges are the same size on every enemy, and sit half its kind's height above it, a split's halves too.
    Node& badges = Find("badges");
    badges.SetScale(1 / scale);
    badges.SetPosition((Vec2{0, _size.worldUnitSize / 2} + _size.iconOffset) / scale);
}

void EnemyView::AdvanceSpawn() {
    if (_world.Frame() == _spawnFrame) return;
    if (Has<IsSpawningTag>()) return _world.Remove<IsSpawningTag>(GetEntity());
    _separationTimeLeft -= DeltaTime();
    if (_separationTimeLeft > 0) return;

    Get<MovementComponent>().worldPosition = GetNode().WorldPosition();
    AddAll<PhysicsReadyTag>();
    _body.SetMass(Get<PhysicsMovementComponent>().mass);
    _collider.SetCapsule(_defaultCapsuleSize);
}

} // namespace vg
