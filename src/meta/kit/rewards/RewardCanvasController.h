#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/kit/rewards/RewardCallbacks.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/model/rewards/CollectableData.h"

#include <optional>

namespace vg {

class CosmeticRandom;
class PoolContainer;
struct RewardCollectionConfig;
struct RewardIconDatabase;
class RewardTargetRegistry;

/// Counts down the icons of one group as they land, and reports each with how many are still to come.
class RewardCollectionCallbackHandler {
public:
    RewardCollectionCallbackHandler(TargetType type, int count,
                                    std::function<void(TargetType, int iconsLeft)> onIndividualReach)
        : _currentType(type), _remainingCount(count), _onIndividualReach(std::move(onIndividualReach)) {}

    void OnIconReached() {
        --_remainingCount;
        if (_onIndividualReach) _onIndividualReach(_currentType, _remainingCount);
    }
    [[nodiscard]] int RemainingCount() const { return _remainingCount; }

private:
    TargetType _currentType;
    int _remainingCount;
    std::function<void(TargetType, int)> _onIndividualReach;
};

/// The overlay on which icons burst out of the middle of the screen and fly to a counter, or into a bag that slides
/// in for as long as any are bound for it.
class RewardCanvasController final : public Behaviour {
public:
    struct Deps {
        const RewardCollectionConfig& config;
        const RewardIconDatabase& icons;
        const RewardTargetRegistry& targets;
        CosmeticRandom& random;
    };
    RewardCanvasController(Node& node, Deps deps);

    /// Flies every group of the records at once, each record's amount being its number of icons, and returns
    /// without waiting for them. Records of one icon and target fly as one group. A group bound for a bag while
    /// every bag is taken flies nothing and never ends; a group whose counter is not on show ends at once.
    void PlayCollectionSequence(std::vector<CollectableData> collectables, RewardCallbacks callbacks);

    /// The pool that holds the icons of a kind; empty for a kind that never flies.
    static std::string_view GetPoolKeyForType(CollectableIconType type);

private:
    Task<> Sequence(std::vector<CollectableData> groups, RewardCallbacks callbacks);
    Task<> PlayGroup(CollectableData group, RewardCallbacks callbacks);
    Task<> SpawnIcons(CollectableData group, std::optional<RewardTarget> target,
                      std::function<void(TargetType, int)> onIndividualReach);
    Task<> FlyIcon(CollectableIconType type, RewardTarget target, std::function<void()> onArrival);
    Tween SlideBag(Node& bag, float x) const;

    Deps _deps;
    Node& _icons = Find("icons");
    /// One pool of icons for each kind, under the icons' container.
    PoolContainer& _iconPools;
    /// Each group bound for a bag has one to itself, and every bag comes in to where the first one lies.
    std::vector<Node*> _bags;
    std::vector<bool> _bagInUse;
    Vec2 _bagHome;
    /// Groups of every grant still flying: the overlay shows while there are any.
    int _runningGroups = 0;
};

} // namespace vg
