#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/CollectableData.h"

namespace vg {

class RewardTargetRegistrar;

/// Where flying icons land: of the counters of a type that are active, the one that came last.
class RewardTargetRegistry final {
public:
    /// Null when no such counter is on show.
    [[nodiscard]] RewardTargetRegistrar* GetTarget(TargetType type) const;

private:
    friend RewardTargetRegistrar;
    std::vector<Handle<RewardTargetRegistrar>> _targets;
};

/// Lets its node receive flying icons while it is active: `reward-target="Coin"` in a prefab.
class RewardTargetRegistrar final : public Behaviour {
public:
    struct Deps {
        RewardTargetRegistry& registry;
    };
    RewardTargetRegistrar(Node& node, Deps deps, TargetType type)
        : Behaviour(node), _registry(deps.registry), _type(type) {}

    TargetType Type() const { return _type; }
    /// Plays the particles below the node, if it has any.
    void OnIconReached();

private:
    void OnEnable() override;

    RewardTargetRegistry& _registry;
    TargetType _type;
};

} // namespace vg
