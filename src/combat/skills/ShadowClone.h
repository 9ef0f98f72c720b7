#pragma once

#include "combat/components/HeroSkills.h"

namespace vg {

class IEntitySpawner;
class World;
struct MovementComponent;
struct ShadowAbility;

/// A dark copy that trails behind its owner, and does as the owner does.
namespace ShadowClone {

[[nodiscard]] float Lifetime(const ShadowAbility& ability);
/// Tells the owner's weapons whether a shadow is out, and what it is worth.
void UpdateMode(ShadowModeComponent& mode, const ShadowAbility& ability, bool isOut);
/// Calls one up at the owner's back, as the owner last looked: by its last step, or by its gun when that went straight
/// up or down. The null entity for an unknown view.
Entity Summon(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability);
/// The same on the side away from `facingX`, the way the owner faces along x; +x when it is 0.
Entity Summon(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability, float facingX);
/// As `Summon`, but the view is not told yet: for a caller that fills more of the entity first, and then calls
/// `NotifyViewInitialized`.
Entity Spawn(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability, float facingX);
/// Slides round to the owner's back, and faces the way the owner walks.
void Trail(ShadowComponent& shadow, const MovementComponent& owner, float deltaTime);
/// Trails, and copies the owner's weapon, aim and swing.
void Mimic(World& world, Entity clone, Entity owner, float deltaTime);

} // namespace ShadowClone

} // namespace vg
