#include "meta/kit/rewards/RewardCanvasController.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/When.h"
#include "core/messages/AudioMessages.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/RewardCollectionConfig.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/visuals/RewardIconDatabase.h"

namespace vg {

RewardCanvasController::RewardCanvasController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    _bag.SetPosition({_bagHome + _deps.config.bagOffscreenOffset, _bag.Position().y});
}

Task<> RewardCanvasController::FlyGroup(CollectableIconType icon, TargetType target, int count,
                                        std::function<void()> onArrival) {
    if (target == TargetType::Bag) {
        const Guard bag = CallBag();
        co_await _bagSlide;
        co_await FlyIcons(icon, _bag, count, std::move(onArrival));
    } else if (RewardTargetRegistrar* counter = _deps.targets.GetTarget(target)) {
        co_await FlyIcons(icon, counter->GetNode(), count, std::move(onArrival));
    } else {
        GameLogger::LogWarning("UI", "[RewardCanvasController] No target found for {0}", EnumName(target));
    }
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
        _deps.router.Publish(PlaySfxEvent{SfxId::CoinCollect, AudioConstants::SfxMedium});
    }
    onArrival();
}

Guard RewardCanvasController::CallBag() {
    if (_bagUsers++ == 0) {
        _bag.SetActive(true);
        SlideBag(_bagHome);
    }
    return Guard(Bind([this] {
        if (--_bagUsers > 0) return;
        SlideBag(_bagHome + _deps.config.bagOffscreenOffset);
        _bagSlide.OnComplete([this] { _bag.SetActive(false); });
    }));
}

void RewardCanvasController::SlideBag(float x) {
    _bagSlide.Stop();
    _bagSlide = Tweens::MoveX(_bag, x, _deps.config.bagDuration).Eased(_deps.config.bagEase).Unscaled();
}

} // namespace vg
