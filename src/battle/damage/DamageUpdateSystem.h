#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

class IPlayableAreaService;
struct GameplayConfig;

/// Everything that follows a landed hit: its number, the target's flinch, the vampire's heal, and what a kill sets
/// off. An enemy flinches once a frame, for all its hits together.
class DamageUpdateSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        const IPlayableAreaService& area;
    };
    explicit DamageUpdateSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    /// One enemy's hits of this frame.
    struct BatchedDamageView {
        Entity entity;
        DamageContext total;
        bool hasExploded = false;
    };

    void RequestNumber(Entity target, const DamageContext& hit, bool isHero);
    void HandleEnemyHit(Entity enemy, const DamageContext& hit);
    BatchedDamageView& BatchOf(Entity enemy);
    void FlushBatches();

    bool IsKilled(Entity enemy) const;
    Vec2 SpotOf(Entity enemy, Vec2 offset = {}) const;
    void TryExplodeCorpse(Entity enemy);
    void TryKnockCorpseBack(Entity enemy);
    void TrySplit(Entity enemy);
    void TryLeaveRot(Entity enemy);

    Deps _deps;
    Filter<> _hero{_world, With<PlayerTagComponent>};
    Filter<VampireComponent> _vampire{_world};
    Filter<KatanaComponent> _katana{_world};
    /// In the order of each enemy's first hit.
    std::vector<BatchedDamageView> _batches;
    /// By entity index. Never cleared: an entry counts only if the batch that it points at is that entity's.
    std::vector<std::size_t> _batchIndices;
};

} // namespace vg
