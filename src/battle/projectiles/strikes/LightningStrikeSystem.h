#pragma once

#include "battle/projectiles/strikes/StrikeSystem.h"
#include "combat/components/Areas.h"
#include "combat/components/Waves.h"

#include <array>
#include <vector>

namespace vg {

struct EnemyHitEvent;

/// Lightning. Every enemy that a bolt strikes throws a beam at one that it missed, and with the right rune a beam's hit
/// calls down the next bolt, less and less likely with each generation.
class LightningStrikeSystem final : public StrikeSystem {
public:
    explicit LightningStrikeSystem(Deps deps) : StrikeSystem(deps, StrikeType::Lightning) {}

    void OnUpdate(float deltaTime) override;

private:
    static constexpr std::size_t ParentSpawnBufferCapacity = 64;

    /// How many strikes the beams of one strike have called down so far.
    struct LightningParentSpawnEntry {
        Entity lightningId;
        int count = 0;
    };

    void Cast(const PendingStrike& strike) override { _scheduler.Queue(strike, 0); }
    void SpawnStrikeView(const PendingStrike& pending);
    void Land(Entity entity, const LightningStrikeComponent& strike);
    void FireBeams(Entity entity, const LightningStrikeComponent& strike, std::span<const Entity> struck);
    void TryChainStrike(const EnemyHitEvent& hit);
    [[nodiscard]] float ComputeBeamSpeed() const;

    Filter<StrikeFuseComponent, LightningStrikeComponent> _falling{_world};
    Filter<EnhancedWaveStateComponent> _waves{_world};
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    /// The latest strikes. They are remembered here because their beams may outlive them.
    std::array<LightningParentSpawnEntry, ParentSpawnBufferCapacity> _parentSpawnBuffer;
    std::size_t _parentSpawnWriteIndex = 0;
    std::vector<Entity> _claimedTargetIds;
};

} // namespace vg
