#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/CollectableData.h"

namespace vg {

class RewardTargetRegistrar;

/// Told each time a flying icon lands on it.
class IRewardTarget {
public:
    virtual ~IRewardTarget() = default;
    virtual void OnIconReached() = 0;
};

/// Where a group's icons fly to, and who is told as each lands; a bag is told nothing.
struct RewardTarget {
    Handle<Node> rect;
    IRewardTarget* target = nullptr;
};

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
class RewardTargetRegistrar final : public Behaviour, public IRewardTarget {
public:
    struct Deps {
        RewardTargetRegistry& registry;
    };
    RewardTargetRegistrar(Node& node, Deps deps, TargetType type)
        : Behaviour(node), _registry(deps.registry), _type(type) {}

    TargetType Type() const { return _type; }
    /// Plays the particles below the node, if it has any.
    void OnIconReached() override;

private:
    void OnEnable() override;

    RewardTargetRegistry& _registry;
    TargetType _type;
};

} // namespace vg
