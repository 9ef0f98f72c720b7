#include "battle/setup/Context.h"

#include "base/containers/SpareBlocks.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/IPauseController.h"
#include "battle/context/RunHandlers.h"
#include "battle/enemies/bosses/bouncer/BouncerWormView.h"
#include "battle/setup/run/WaveGameModeCoordinator.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Pickups.h"
#include "combat/components/Shooters.h"
#include "combat/components/Waves.h"
#include "combat/shots/views/BulletConfigRegistry.h"
#include "combat/shots/views/BulletLooks.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/ViewPools.h"
#include "core/actions/ActionManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::size_t BattleTweens = 10000;
constexpr std::size_t LongHitLists = 256;
/// Gems, and the coins and gems that a magnet pulls, of a crowd that falls by the hundred.
constexpr std::size_t CrowdLeftovers = 960;
/// The blasts of corpses and splashes that a crowd's fall sets off at once.
constexpr std::size_t CrowdBlasts = 448;
/// Bombs that dying carriers leave at once.
constexpr std::size_t CrowdBombs = 64;
/// The enemies that the blasts of one frame catch.
constexpr std::size_t CrowdBlastHits = 1024;
/// The hits of one update on a crowd, each of which may carry a status.
constexpr std::size_t CrowdHits = 1024;
/// The shots in flight over a crowd, each of which carries the elements of its hero's items.
constexpr std::size_t CrowdShots = 960;
/// Room that each store of what an ordinary enemy carries has from the start, so that a full wave grows none of them.
constexpr std::size_t EnemyStoreRoom = 1024;
/// The views made ahead for the katana's halves in one frame: a late chapter's few thousand take under a second.
constexpr int HalvesViewsPerFrame = 64;

SystemPhase PhaseOf(SystemSlot slot) {
    if (slot == SystemSlot::EnemyPhysicsMovement) return SystemPhase::FixedUpdate;
    return slot == SystemSlot::ChapterEnd ? SystemPhase::Cleanup : SystemPhase::Update;
}

} // namespace

/// Gives the context a place in the engine's frame.
class Context::FrameRelay final : public Behaviour {
public:
    FrameRelay(Node& node, Context& context) : Behaviour(node), _context(context) {}

private:
    void OnFixedUpdate() override { _context.FixedUpdate(); }
    void OnUpdate() override { _context.Update(); }
    void OnLateUpdate() override { _context.LateUpdate(); }

    Context& _context;
};

Context::~Context() {
    _deps.colliders.Clear();
    // A battle that ended while paused leaves the game running at its own pace.
    _deps.pause.ClearAllPauses();
    _deps.scheduler.SetTimeScale(1);
}

void Context::Start() {
    // Nothing that a battle before this one left can stand for an enemy of this one.
    _deps.colliders.Clear();
    // Added before any view, so that views follow what the world did in the same frame.
    _deps.scene.Root().Add<FrameRelay>(*this);
    // Before the systems and views make their filters, whose tables then have room for as many.
    const int mostEnemies = _deps.mode.GetMostEnemiesAbout();
    _deps.world.ReserveComponents<
        MovementComponent, FacingComponent, CollisionDamageComponent, HealthComponent, DamageViewComponent,
        DropXPComponent, IsSpawningTag, KatanaTagComponent, InitialHealthComponent, KnockbackComponent,
        EntityViewComponent, DespawnableComponent, SpeedUpComponent, RotComponent, WaveEnemyComponent,
        DropCoinComponent, DirectionalMovementComponent, SeparationComponent, Rigidbody2DComponent, AttackComponent,
        EnemyProjectileComponent, GoldenEnemyTagComponent, WeakenedComponent, LinkedComponent>(EnemyStoreRoom);
    _deps.world.ReserveComponents<XPComponent, MagnetMovementComponent>(
        std::max(CrowdLeftovers, static_cast<std::size_t>(std::max(mostEnemies, 0))));
    _deps.world.ReserveComponents<AreaOfEffectComponent, AreaOfEffectDamageComponent, TimedDeathComponent,
                                  DamageDealerCooldownComponent, AreaOfEffectHitOnceTagComponent>(CrowdBlasts);
    _deps.world.ReserveComponents<TimedBombComponent>(CrowdBombs);
    BouncerWormView::ConfigureStashSizes(_deps.world);
    _deps.world.ReserveComponents<AttackComponent, RotTagComponent, RotBurstComponent>();
    // An item picked in the middle of a fight gives the hero its component at once, its shots theirs, and its status
    // may spread over the whole crowd within seconds.
    _deps.world.ReserveComponents<BurningBulletsComponent, BurningOrbitalComponent, PoisonousBulletsComponent,
                                  PoisonOrbitalComponent, FreezingBulletsComponent, FreezingOrbitalComponent,
                                  ShockingBulletsComponent, ShockingOrbitalComponent, VampireComponent, KatanaComponent,
                                  CorpseExplosionComponent, PurgeComponent, LightningBulletsComponent,
                                  MeteorBulletsComponent, ShieldOrbitalComponent, EnhancedOrbitalsComponent>();
    // So does one that changes what the hero's shots do.
    _deps.world
        .ReserveComponents<PierceConfigComponent, ChainConfigComponent, LaserConfigComponent, IcicleConfigComponent,
                           SlowDownBulletConfigComponent, SplashConfigComponent, SplitShotConfigComponent>();
    // A bomb dropped in the fight, and the first halves that the katana cuts.
    _deps.world.ReserveComponents<BombComponent, ChildEnemyTagComponent>();
    _deps.world.ReserveComponents<ActiveElementalComponent, BurningEffectComponent, PoisonousEffectComponent,
                                  FreezingEffectComponent, ShockingEffectComponent>(CrowdShots);
    _deps.world.ReserveComponents<BurningComponent, PoisonComponent, BurningContagionCooldownComponent,
                                  PoisonContagionCooldownComponent, FreezingComponent, ShockingComponent>(
        static_cast<std::size_t>(std::max(mostEnemies, 0)));
    // A blast marks every enemy that it catches, and corpses burst together.
    _deps.world.ReserveRequests<ApplyAoeVulnerabilityRequest>(CrowdBlastHits);
    _deps.world.ReserveRequests<SpawnAreaOfEffectRequest>(CrowdBlasts);
    _deps.world.ReserveRequests<ApplyBurnRequest>(CrowdHits);
    _deps.world.ReserveRequests<ApplyPoisonRequest>(CrowdHits);
    _deps.world.ReserveRequests<ApplyFreezeRequest>(CrowdHits);
    _deps.world.ReserveRequests<ApplyShockRequest>(CrowdHits);
    // As do the links and shackles that gloves and runes put on the enemies a shot hits.
    _deps.world.ReserveRequests<ApplyLinkRequest>(CrowdHits);
    _deps.world.ReserveRequests<ApplyShackleRequest>(CrowdHits);
    InitializeEnemyPools(mostEnemies);
    // The pictures of every look the hero's shots can take, for a look picked up in the fight.
    if (auto* looks = _deps.services.TryGet<BulletConfigRegistry>())
        if (auto* sprites = _deps.services.TryGet<SpriteLibrary>()) ReadBulletLooks(*looks, *sprites);
    // Every kill hops a gem or a coin aside, and a crowd falls by the hundred.
    Tweens::Reserve(BattleTweens);
    // A shot that pierces or chains through a crowd lists every enemy it has hit, and a long list takes a spare block.
    SpareBlocks::Reserve(2 * EntityList().capacity() * sizeof(Entity), LongHitLists);
    _deps.coordinator.CreateGameplayState();
    InitializeGameSystems();
    _deps.hero.SpawnCharacter(_deps.scene.Root());
    _deps.world.Commit();
    ActivateGameplay();
    _deps.coordinator.StartGame();
}

void Context::InitializeEnemyPools(int mostEnemies) {
    _deps.pools.Prewarm(_deps.mode.GetEnemyPoolSizes(), mostEnemies);
}

void Context::InitializeGameSystems() {
    const auto& resolvers = _deps.slots.resolvers;
    for (std::size_t slot = 0; slot < resolvers.size(); ++slot)
        if (resolvers[slot]) _systems.Add(resolvers[slot](_deps.services), PhaseOf(static_cast<SystemSlot>(slot)));
}

void Context::ActivateGameplay() {
    _deps.pause.ClearAllPauses();
    if (const float zoom = _deps.coordinator.GetInitialCameraZoom(); zoom > 0) _deps.camera.SetOrthographicSize(zoom);
    _deps.hud.SetJoystickActive(true);
    for (IGameplayListener* listener : _deps.listeners) listener->OnGameplayActivated();
}

void Context::OnActivateHeroAbility() { _deps.world.Publish(ActivateHeroAbilityRequest{}); }

void Context::FixedUpdate() {
    if (!_deps.pause.IsPaused()) _systems.FixedUpdate(Scheduler::FixedDeltaTime);
}

// The time scale holds from the next frame on, so the frame in which a pause ends has no time in it. The world's
// phases still run, by no time, as do auto-play's request and the next queued action.
void Context::Update() {
    MakeRoomForHalves();
    ApplyTimeScale();
    if (_deps.pause.IsPaused()) return;

    if (_deps.controls.IsAutoSelectOn()) OnActivateHeroAbility();
    _systems.Update(_deps.scheduler.DeltaTime());
    if (!_deps.pause.IsPaused()) _deps.actions.ProcessQueue();
}

// The halves that the katana cuts would soon empty pools sized for the waves alone. Their views are made a share in
// each frame from the one after it is taken, rather than all in that frame or by pools running dry among the fight. A
// pool that runs dry meanwhile grows as ever, and what it grew by counts towards its room.
void Context::MakeRoomForHalves() {
    if (_hasRoomForHalves) return;
    if (_roomForHalves.empty()) {
        if (_katana.IsEmpty()) return;
        _roomForHalves = _deps.mode.GetEnemyPoolSizesWithHalves();
    }
    _hasRoomForHalves = _deps.pools.Reserve(_roomForHalves, HalvesViewsPerFrame);
    if (_hasRoomForHalves) _roomForHalves.clear();
}

void Context::LateUpdate() {
    if (!_deps.pause.IsPaused()) _systems.LateUpdate(_deps.scheduler.DeltaTime());
    // Again once the frame's updates are done, so that a pause that they began stops the next frame's time.
    ApplyTimeScale();
}

void Context::ApplyTimeScale() {
    _deps.scheduler.SetTimeScale(_deps.pause.IsPaused() ? 0 : _deps.controls.CurrentSpeedStep());
}

} // namespace vg
