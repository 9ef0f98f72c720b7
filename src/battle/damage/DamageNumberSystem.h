#pragma once

#include "base/container/Resolver.h"
#include "battle/damage/IDamageNumberRenderer.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"

#include <cstdint>
#include <vector>

namespace vg {

class CosmeticRandom;
class Router;

/// Keeps hundreds of hits a second readable: hits that land close together in place and time become one number, and
/// only those that must stand out are shown one by one. It also plays the sound of a hit.
class DamageNumberSystem final : public System {
public:
    struct Deps {
        World& world;
        List<IDamageNumberRenderer> renderers;
        Router& router;
        CosmeticRandom& random;
    };
    explicit DamageNumberSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;
    /// What waits to be shown is dropped.
    void OnDispose() override;

private:
    using Batches = std::vector<DamageBatch>;

    /// The open batches of one family, at most one to a cell of the grid, and where each cell's is.
    struct OpenBatches {
        OpenBatches();

        Batches batches;
        /// Open addressing: a cell's key and its batch's place, or `Empty`; rebuilt whenever batches leave.
        struct Slot {
            std::uint64_t cell = 0;
            std::uint32_t batch = Empty;
        };
        static constexpr std::uint32_t Empty = ~std::uint32_t{0};
        std::vector<Slot> slots;

        /// Makes room first; an empty slot that it gives has to be filled.
        Slot& SlotOf(std::uint64_t cell);
        Slot& Find(std::uint64_t cell);
        void Reindex();
    };

    /// `immediate` counts the numbers shown one by one in this frame.
    void Take(const DamageNumberRequest& request, int& immediate);
    void Accumulate(OpenBatches& open, const DamageBatch& hit);
    /// Shows the ripe ones, oldest first and at most `budget`, and gives how many.
    int Drain(Batches& batches, int budget, bool (*isRipe)(const DamageBatch&, float now));
    int Drain(OpenBatches& open, int budget);
    void Spawn(const DamageBatch& batch);
    void PlayHitSound(const DamageNumberRequest& request);

    Deps _deps;
    Filter<DamageStatComponent> _hero{_world, With<PlayerTagComponent, FireRateStatComponent>};
    OpenBatches _regularBatches;
    OpenBatches _dotBatches;
    Batches _immediate;
    float _lastEnemyHitSoundTime = 0;
};

} // namespace vg
