#pragma once

#include "base/text/Interned.h"
#include "combat/components/Bullets.h"

#include <span>
#include <string_view>

namespace vg {

class World;

/// Where a bullet starts, and how it flies.
struct BulletViewConfig {
    Vec2 position;
    Vec2 movement; ///< Its length is the speed.
    float range = 0;
};

/// How much of its owner's options a bullet takes on.
struct BulletOptions {
    /// It came of another bullet, and has that one's speed already.
    bool isSecondary = false;
    bool skipSplitShot = false;
    int extraChains = 0;
};

/// Fills the components of a new bullet, step by step. Later steps read what earlier ones wrote, so call them in the
/// order in which they stand here.
class BulletBuilder final {
public:
    BulletBuilder(World& world, Entity bullet, Entity owner) : _world(world), _bullet(bullet), _owner(owner) {}

    [[nodiscard]] Entity Bullet() const { return _bullet; }

    BulletBuilder& Look(InternedName configId);
    /// It starts at `position`, and moves by `movement` a second.
    BulletBuilder& SetupBulletTransform(Vec2 position, Vec2 movement);
    /// How far it flies.
    BulletBuilder& SetupBulletRange(float maxDistance);
    BulletBuilder& Damage(const DamageContext& damage, float weaponDamageModifier = 1);
    /// 0 keeps the usual push.
    BulletBuilder& Knockback(float multiplier);
    BulletBuilder& Exclude(std::span<const Entity> entities);
    BulletBuilder& Exclude(Entity entity) { return Exclude({&entity, 1}); }
    /// The distance for which a bullet that came of another gets its bonus from the start.
    BulletBuilder& InheritDistance(float effectiveDistance);
    BulletBuilder& Shadowed(bool isShadowed);

    /// Its size follows its damage, measured against the owner's.
    BulletBuilder& ApplyBulletScale();
    /// Its size follows its damage only this much, from 0 to 1.
    BulletBuilder& SizeInfluence(float influence);

    /// It ends at its first hit.
    BulletBuilder& SingleHit();
    /// The owner's pierce, chain, laser, splash, split shot and slow.
    BulletBuilder& Options(BulletOptions options = {});
    /// Makes it a link of a chain that has made `chained` jumps. The last link jumps no further.
    BulletBuilder& ContinueChain(int chained, bool isLastLink);
    /// Makes it a piece of a split shot, which neither chains nor pierces.
    BulletBuilder& Fragment(int sequence);

    /// With the right armour, a bullet that can still jump slows what it hits.
    BulletBuilder& TryApplyChainMailSlowEffect();
    /// The right belt adds range for every jump and pierce that the owner's items give.
    BulletBuilder& TryApplyBeltRangeMultiplier();
    /// An arc hits across its whole width.
    BulletBuilder& ApplyExtraHitIfNeeded();

private:
    void AddPierce();
    void AddChain(int extraChains);

    World& _world;
    Entity _bullet;
    Entity _owner;
};

} // namespace vg
