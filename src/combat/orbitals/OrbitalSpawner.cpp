/*
 * Turns a spawn request into new orbitals on one of the owner's rings. CountToSpawn limits the
 * number by the room on that ring, and Spawn makes the entities and gives them their components.
 * RedistributeOrbitals then places old and new together, and only after that are the views told to
 * initialize, because a new orbital has no position of its own until it is placed.
 */
#include "combat/orbitals/OrbitalSpawner.h"

#include "combat/common/IEntitySpawner.h"
#include "combat/common/Multipliers.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/orbitals/OrbitalKinds.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"

#include <algorithm>

namespace vg {
namespace {

constexpr int MaxOrbitalPicks = 4;
constexpr int BaseOrbitalsPerPick = 2;

// Indexed by the enumerator's value, so the radii have to stay in the order of OrbitType.
float GetRadiusFromOrbitType(OrbitType ring, const OrbitalConfig& config) {
    const std::array radii{config.firstOrbitRadius, config.secondOrbitRadius, config.thirdOrbitRadius};
    return radii[static_cast<std::size_t>(ring)];
}

// The pointers lead to the components in the world, so whatever is placed through them moves the
// real orbitals.
SmallVector<OrbitalComponent*, 16> OnRing(const World& world, std::span<const Entity> orbitals, OrbitType ring) {
    SmallVector<OrbitalComponent*, 16> members;
    for (const Entity entity : orbitals)
        if (auto& orbital = world.Get<OrbitalComponent>(entity); orbital.orbitType == ring) members.push_back(&orbital);
    return members;
}

} // namespace

void OrbitalSpawner::ProcessSpawnRequest(const SpawnOrbitalRequest& request, Entity owner,
                                         std::span<const Entity> owned) {
    SmallVector<Entity, 8> added;
    // A spawn that fails still uses up its turn, so fewer orbitals may be added than were counted.
    for (int left = CountToSpawn(request, owner, owned); left > 0; --left)
        if (const Entity orbital = Spawn(request, owner)) added.push_back(orbital);
    if (added.empty()) return;

    RedistributeOrbitals(owned, added, _deps.world.Get<MovementComponent>(owner).worldPosition);
    for (const Entity orbital : added) NotifyViewInitialized(_deps.world, orbital);
}

int OrbitalSpawner::CountToSpawn(const SpawnOrbitalRequest& request, Entity owner,
                                 std::span<const Entity> owned) const {
    const auto* rune = _deps.world.Find<PrimalRuneComponent>(owner);
    // Shields get no bonus from the rune, neither in the number spawned nor in the limit of the
    // ring.
    const int bonus = rune && request.effectType != OrbitalEffectType::Shield ? rune->orbitalCountBonus : 0;
    const auto existing = static_cast<int>(OnRing(_deps.world, owned, request.orbitType).size());
    // With a bonus of 1, a request for 2 asks for 3 and the ring holds 4 * (2 + 1) = 12. If 11 are
    // there already, 1 is spawned. A full or overfull ring gives 0 or less, which ends the
    // caller's loop before it starts.
    return std::min(request.count + bonus, MaxOrbitalPicks * (BaseOrbitalsPerPick + bonus) - existing);
}

Entity OrbitalSpawner::Spawn(const SpawnOrbitalRequest& request, Entity owner) {
    World& world = _deps.world;
    const auto* hero = world.Find<HeroAbilityComponent>(owner);
    // An owner without a hero ability gets the default abilities.
    const OrbitalAbility ability = hero ? OrbitalAbility(*hero) : OrbitalAbility{};
    const OrbitalKind& kind = OrbitalKindOf(request.effectType);
    // Only an orbital without an effect can become a blade. Elemental ones and shields keep their
    // own view.
    const bool isKatana = request.effectType == OrbitalEffectType::None && ability.orbitalCutsEnabled;

    const Entity orbital = _deps.views.SpawnEntity(isKatana ? KatanaViewId : kind.viewId, {});
    // Nothing has been set yet, so an empty entity can be handed back as it is, and the caller
    // leaves it out.
    if (!orbital) return {};
    world.Set(orbital,
              StartingOrbit(request, world.Has<EnhancedOrbitalsComponent>(owner), _deps.orbitalConfig, _deps.gameplay));
    if (isKatana && hero) world.Set(orbital, KatanaOf(*hero, _deps.orbitalConfig));
    // This component is what makes a shield hurt. Without damage it is left off, and the shield's
    // view shows no spikes.
    if (request.effectType == OrbitalEffectType::Shield && ability.shieldOrbitalDamage > 0)
        world.Set(orbital, ShieldOrbitalDamageComponent{ability.shieldOrbitalDamage});
    if (kind.element != ElementalType::None) world.Set(orbital, ActiveElementalComponent{kind.element});
    return orbital;
}

KatanaOrbitalComponent OrbitalSpawner::KatanaOf(const HeroAbilityComponent& hero, const OrbitalConfig& orbitals) {
    const OrbitalAbility ability(hero);
    return {.sizeMult = PositiveOrOne(ability.orbitalKatanaSizeMult),
            .damageScaleInfluence = orbitals.katanaDamageScaleInfluence,
            .applyElements = ability.orbitalKatanaElements,
            .damageMult = PositiveOrOne(ability.orbitalKatanaDamageMult),
            .critBonus = ability.orbitalKatanaCritBonus};
}

OrbitalComponent OrbitalSpawner::StartingOrbit(const SpawnOrbitalRequest& request, bool isEnhanced,
                                               const OrbitalConfig& orbitals, const GameplayConfig& gameplay) {
    OrbitalComponent orbital{.orbitalEffect = request.effectType,
                             .orbitType = request.orbitType,
                             .baseRadius = GetRadiusFromOrbitType(request.orbitType, orbitals)};
    // Starts at the wide radius if the owner is enhanced. The area factor isn't included here;
    // EaseRadius brings it in.
    orbital.radius = orbital.targetRadius =
        orbital.baseRadius * (isEnhanced ? gameplay.enhancedOrbitalRadiusMultiplier : 1);
    // A newcomer starts where the others have eased to.
    OrbitalMotion::Retarget(orbital, isEnhanced, gameplay);
    // Retarget has just set progress to 0 for an ease. Copying the targets and setting progress to
    // 1 skips it, since EaseSpeedAndSize does nothing from 1 on.
    orbital.currentSpeedMultiplier = orbital.targetSpeedMultiplier;
    orbital.currentSizeMultiplier = orbital.targetSizeMultiplier;
    orbital.transitionProgress = 1;
    return orbital;
}

void OrbitalSpawner::RedistributeOrbitals(std::span<const Entity> old, std::span<const Entity> added,
                                          Vec2 center) const {
    // All three rings are spaced again, even those that gained nothing. With no phase given, the
    // first old orbital of a ring goes to 0 degrees.
    for (const OrbitType ring : {OrbitType::First, OrbitType::Second, OrbitType::Third}) {
        // Needs a name of its own because SpaceEvenly sorts it in place.
        auto members = OnRing(_deps.world, old, ring);
        OrbitalMotion::SpaceEvenly(members, OnRing(_deps.world, added, ring), center);
    }
}

} // namespace vg
