#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Match.h"

#include <string_view>

namespace vg {

class BulletBuilder;
class ElementalEffectApplier;
class IEntitySpawner;
class RandomSource;
struct BulletViewConfig;
struct DamageContext;
struct GameplayConfig;
struct Pvp_SpawnBaseballBulletRequest;
struct Pvp_SpawnBeamBulletRequest;
struct Pvp_SpawnBulletRequest;
struct Pvp_SpawnChainedBulletRequest;
struct Pvp_SpawnShotgunBulletRequest;
struct Pvp_SpawnSplittedBulletRequest;

/// Turns the requests for bullets into flying bullets, each a pooled view whose entity is filled from its owner. Only a
/// fighter's own shots and volleys draw: their critical rolls, and each pellet's turn and speed. The bullets that come
/// of hits carry their damage already, and are dropped once the round is over.
class Pvp_SpawnBulletSystem final : public System {
public:
    Pvp_SpawnBulletSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                          ElementalEffectApplier& elements)
        : System(world), _views(views), _gameplay(gameplay), _elements(elements) {}

    void OnUpdate(float deltaTime) override;

private:
    void Spawn(const Pvp_SpawnBulletRequest& request, RandomSource& random);
    void Spawn(const Pvp_SpawnShotgunBulletRequest& request, RandomSource& random);
    void Spawn(const Pvp_SpawnChainedBulletRequest& request);
    void Spawn(const Pvp_SpawnSplittedBulletRequest& request);
    void Spawn(const Pvp_SpawnBeamBulletRequest& request);
    void Spawn(const Pvp_SpawnBaseballBulletRequest& request);

    /// Calls `finish(builder)` on a new bullet of the pool, stamped with its owner, and then tells its view.
    template <class Finish>
    void Launch(std::string_view pool, std::string_view look, Entity owner, const BulletViewConfig& flight,
                Finish finish);
    /// Whose bullet it is, what it hits, and the start of its size.
    void StampOwner(Entity bullet, Entity owner);
    /// The start of its size, which the scale works out in the step that the bullet is born in.
    void SeedBulletScale(Entity bullet, Entity owner);
    /// What a fighter's own shots and pellets take of their owner, after their damage.
    void FinalizeBullet(BulletBuilder& bullet, Entity owner);

    [[nodiscard]] bool IsLive(Entity owner) const { return owner && _world.IsAlive(owner); }

    IEntitySpawner& _views;
    const GameplayConfig& _gameplay;
    ElementalEffectApplier& _elements;
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
