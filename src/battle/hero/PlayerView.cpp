/*
 * Ties the hero's node to its entity and mirrors the entity's health on the bar. Initialize gives
 * the entity its components, ApplyConfiguration fills in those that need the live node or the
 * configs, and OnUpdate then only reads health. Deinitialize strips what a battle may have added.
 */
#include "battle/hero/PlayerView.h"

#include "base/math/Math.h"
#include "battle/hero/HeroWidgets.h"
#include "combat/components/Areas.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/hero/HeroEntity.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

// The prefab must have a "healthBar", but may lack a "tutorialTooltip". The tooltip's view hides
// itself as it is made, so the hint stays out of sight until ShowTutorialTooltip.
PlayerView::PlayerView(Node& node)
    : EntityProvider(node),
      _healthBar(Find("healthBar").Add<PlayerHealthView>()),
      _tooltip(GetNode().TryFind("tutorialTooltip") ? &Find("tutorialTooltip").Add<PlayerTutorialTooltipView>()
                                                    : nullptr) {}

void PlayerView::Initialize() {
    Node& node = GetNode();
    const PrefabElement& source = *node.Source();
    AddAll<PlayerBodyComponent, ReleaseComponent, PlayerCollisionComponent>();
    AddHeroComponents(_world, GetEntity());
    Set(MovementComponent{node.WorldPosition()});
    Set(PlayerCollisionComponent{source.Vector("data-bounding-box", {1, 1}),
                                 source.Vector("data-bounding-box-offset", {1, 1}),
                                 Service<Physics>().ParseLayers(source.Text("data-hit-layers"))});
}

// A component that a battle newly puts on the hero has to be named in one of these lists, or this
// method leaves it on the entity.
void PlayerView::Deinitialize() {
    const Entity hero = GetEntity();
    _world.Remove<PierceConfigComponent, ChainConfigComponent, BargainEffectsComponent, PlayerBargainComponent,
                  OrbitalPlayerComponent, XPPlayerComponent, IronRuneComponent, PrimalRuneComponent, PhaseRuneComponent,
                  MeatFrenzyComponent, HeroAbilityComponent, ActiveSkillComponent, SkillTypeComponent,
                  BarDisplayComponent, DynamicRuneEffectsComponent, CoreRuneComponent, DoubleTapComponent>(hero);
    // Items may never have given these.
    _world.Remove<LaserConfigComponent, IcicleConfigComponent, SplashConfigComponent, SplitShotConfigComponent,
                  SlowDownBulletConfigComponent, AOEBatchBufferComponent>(hero);
}

void PlayerView::ApplyConfiguration(World& world, const PlayerConfig& playerConfig,
                                    const GameplayConfig& gameplayConfig) {
    const Entity hero = GetEntity();
    Node& node = GetNode();
    // Initialize has added both components without values, so it must have run before this. The
    // body holds bare pointers to the node and its RigidBody, and the release hook one to this
    // view.
    world.Get<PlayerBodyComponent>(hero) = {&node, &node.Get<RigidBody>()};
    world.Get<ReleaseComponent>(hero) = {this};
    ApplyHeroConfiguration(world, hero, playerConfig, gameplayConfig);
}

void PlayerView::ShowTutorialTooltip() {
    if (_tooltip) _tooltip->Show();
}
void PlayerView::HideTutorialTooltip() {
    if (_tooltip) _tooltip->Hide();
}

void PlayerView::OnUpdate() {
    const auto& health = Get<HealthStatComponent>();
    _healthBar.SetProgress(health.current);
    // `current` is a share of the maximum, which is why the bar takes it as it is. Rounding up
    // keeps the label from reading 0 while some health is left: 0.004 of 100 is 0.4, and shows as
    // 1.
    _healthBar.SetHealth(CeilToInt(health.current * static_cast<float>(health.effectiveMax)));
}

} // namespace vg
