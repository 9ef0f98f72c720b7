#include "meta/kit/rewards/RewardCanvasController.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/tasks/When.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/RewardCollectionConfig.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/visuals/RewardIconDatabase.h"

#include <algorithm>

namespace vg {

RewardCanvasController::RewardCanvasController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    for (Node* child : node.Children())
        if (child->Name() == "bag") _bags.push_back(child);
    _bagInUse.assign(_bags.size(), false);
    if (!_bags.empty()) _bagHome = _bags.front()->Position();
    for (Node* bag : _bags) bag->SetActive(false);
    node.SetActive(false);
}

Task<bool> RewardCanvasController::FlyGroup(CollectableIconType icon, TargetType target, int count,
                                            std::function<void()> onArrival) {
    GetNode().SetActive(true);
    ++_runningGroups;
    const Guard running([this] {
        if (--_runningGroups == 0) GetNode().SetActive(false);
    });
    if (target == TargetType::Bag) {
        const auto free = std::ranges::find(_bagInUse, false);
        if (free == _bagInUse.end()) co_return false;
        const std::size_t bag = static_cast<std::size_t>(free - _bagInUse.begin());
        _bagInUse[bag] = true;
        co_await FlyIntoBag(icon, *_bags[bag], count, std::move(onArrival));
        _bagInUse[bag] = false;
    } else if (RewardTargetRegistrar* counter = _deps.targets.GetTarget(target)) {
        co_await FlyIcons(icon, counter->GetNode(), count, std::move(onArrival));
    } else {
        GameLogger::LogWarning("UI", "[RewardCanvasController] No target found for {0}", EnumName(target));
    }
    co_return true;
}

Task<> RewardCanvasController::FlyIntoBag(CollectableIconType icon, Handle<Node> bag, int count,
                                          std::function<void()> onArrival) {
    const float away = _bagHome.x + _deps.config.bagOffscreenOffset;
    bag->SetPosition({away, _bagHome.y});
    bag->SetActive(true);
    co_await SlideBag(*bag, _bagHome.x);
    co_await FlyIcons(icon, bag, count, std::move(onArrival));
    // The canvas may have gone with its scene while the icons flew.
    if (!bag) co_return;
    co_await SlideBag(*bag, away);
    if (bag) bag->SetActive(false);
}

Task<> RewardCanvasController::FlyIcons(CollectableIconType icon, Handle<Node> target, int count,
                                        std::function<void()> onArrival) {
    std::vector<Task<>> flights;
    for (int spawned = 0; spawned < count && target; ++spawned) {
        flights.push_back(FlyIcon(icon, target, onArrival));
        co_await DelayUnscaled(_deps.config.iconSpawnDelay);
    }
    co_await WhenAll(std::move(flights));
}

Task<> RewardCanvasController::FlyIcon(CollectableIconType type, Handle<Node> target, std::function<void()> onArrival) {
    const RewardCollectionConfig& config = _deps.config;
    const Vec2 destination = ScreenRect(*target).Center();
    const Vec2 scatter{config.spawnAreaWidth * _deps.random.Range(-0.5f, 0.5f),
                       config.spawnAreaHeight * _deps.random.Range(-0.5f, 0.5f)};

    Node& icon = _iconTemplate.Clone(_icons);
    icon.Get<Image>().SetSprite(_deps.icons.flyingIcons.ValueOr(EnumName(type)));
    icon.SetScale(0);
    co_await Tweens::Scale(icon, 1.f, config.iconScaleDuration)
        .Eased(config.iconScaleEase)
        .With(Tweens::Move(icon, scatter, config.iconScaleDuration).Eased(config.iconScaleEase))
        .Wait(config.iconScaleToFlyDelay)
        .Then(Tweens::MoveWorld(icon, destination, config.iconFlyDuration).Eased(config.iconFlyEase))
        .Unscaled();
    icon.Destroy();

    if (target) {
        Tweens::PunchScale(*target, config.bagBouncePunchStrength, config.bagBounceDuration, config.bagBounceFrequency)
            .Unscaled();
        if (auto* counter = target->TryGet<RewardTargetRegistrar>()) counter->OnIconReached();
    }
    onArrival();
}

Tween RewardCanvasController::SlideBag(Node& bag, float x) const {
    return Tweens::MoveX(bag, x, _deps.config.bagDuration).Eased(_deps.config.bagEase).Unscaled();
}

} // namespace vg
