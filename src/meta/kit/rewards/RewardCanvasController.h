#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/CollectableData.h"

namespace vg {

class CosmeticRandom;
struct RewardCollectionConfig;
struct RewardIconDatabase;
class RewardTargetRegistry;
class Router;

/// The overlay on which icons burst out of the middle of the screen and fly to a counter, or into a bag that slides
/// in for as long as any are bound for it.
class RewardCanvasController final : public Behaviour {
public:
    struct Deps {
        const RewardCollectionConfig& config;
        const RewardIconDatabase& icons;
        const RewardTargetRegistry& targets;
        CosmeticRandom& random;
        Router& router;
    };
    RewardCanvasController(Node& node, Deps deps);

    /// Flies `count` icons, and reports each as it lands. With no counter on show it is over at once.
    Task<> FlyGroup(CollectableIconType icon, TargetType target, int count, std::function<void()> onArrival);

private:
    Task<> FlyIcons(CollectableIconType icon, Handle<Node> target, int count, std::function<void()> onArrival);
    Task<> FlyIcon(CollectableIconType type, Handle<Node> target, std::function<void()> onArrival);
    /// The bag stays while any such guard lives.
    Guard CallBag();
    void SlideBag(float x);

    Deps _deps;
    Node& _icons = Find("icons");
    Node& _iconTemplate = Find("flyingIcon");
    Node& _bag = Find("bag");
    float _bagHome = _bag.Position().x;
    int _bagUsers = 0;
    Tween _bagSlide;
};

} // namespace vg
