#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/CollectableData.h"

namespace vg {

class CosmeticRandom;
class PoolContainer;
struct RewardCollectionConfig;
struct RewardIconDatabase;
class RewardTargetRegistry;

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

    /// Flies `count` icons, and reports each as it lands. With no counter on show it is over at once. False for a
    /// group bound for a bag while every bag is taken, which flies nothing and is not over: it never began.
    Task<bool> FlyGroup(CollectableIconType icon, TargetType target, int count, std::function<void()> onArrival);

    /// The pool that holds the icons of a kind; empty for a kind that never flies.
    static std::string_view GetPoolKeyForType(CollectableIconType type);

private:
    Task<> FlyIcons(CollectableIconType icon, Handle<Node> target, int count, std::function<void()> onArrival);
    Task<> FlyIcon(CollectableIconType type, Handle<Node> target, std::function<void()> onArrival);
    Task<> FlyIntoBag(CollectableIconType icon, Handle<Node> bag, int count, std::function<void()> onArrival);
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
