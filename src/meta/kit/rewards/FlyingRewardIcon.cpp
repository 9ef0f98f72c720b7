/*
 * Runs one icon's flight as a single chain of tweens on unscaled time, then reports the landing
 * and hands the icon back to its pool.
 */
#include "meta/kit/rewards/FlyingRewardIcon.h"

#include "engine/tween/Tweens.h"

namespace vg {

Task<> FlyingRewardIcon::AnimateToTarget(Vec2 spawnPos, Vec2 targetPos, RewardCollectionConfig config,
                                         std::function<void()> onReachCallback) {
    Node& icon = GetNode();
    co_await Tweens::Scale(icon, 1.f, config.iconScaleDuration)
        .Eased(config.iconScaleEase)
        .With(Tweens::Move(icon, spawnPos, config.iconScaleDuration).Eased(config.iconScaleEase))
        .Wait(config.iconScaleToFlyDelay)
        .Then(Tweens::MoveWorld(icon, targetPos, config.iconFlyDuration).Eased(config.iconFlyEase))
        .Unscaled();
    if (onReachCallback) onReachCallback();
    ReturnToPool();
}

void FlyingRewardIcon::OnPooledGet() {
    // The flight's first tween scales up to 1, so an icon that flew before must shrink to 0 first.
    GetNode().SetScale(0);
    GetNode().SetPosition({});
}

void FlyingRewardIcon::OnPooledReturn() { Tweens::Stop(GetNode()); }

} // namespace vg
