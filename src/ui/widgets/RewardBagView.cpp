/*
 * Runs the collection as one coroutine: the bag slides in, bursts of icons start at intervals, and
 * the bag leaves after the last flight lands. Each icon is a clone that destroys itself on
 * reaching the bag, and Reset clears those still under way.
 */
#include "ui/widgets/RewardBagView.h"

#include "base/math/Random.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace vg {

void RewardBagView::Reset() {
    // The flights refer to their icons, so they are stopped before the icons are destroyed.
    Tweens::StopInside(GetNode());
    _icons.DestroyChildren();
    _bag.SetActive(false);
}

// The lists are taken by value because they are read after the coroutine has suspended, when a
// caller's own lists may be gone.
Task<> RewardBagView::Collect(std::vector<std::string> streamIcons, std::vector<std::string> singleIcons) {
    const WinLosePopupAnimationConfig& config = _deps.config;
    const Vec2 offScreen = _bagRest + Vec2{config.bagOffscreenOffset, 0};
    _bag.SetPosition(offScreen);
    _bag.SetActive(true);
    co_await SlideBagTo(_bagRest);

    // All flights take equally long, so the last to start is the last to land.
    Future<> lastFlight;
    for (int burst = 0; burst < config.rewardIconCount; ++burst) {
        // Overwriting the future does not wait for the earlier flight; the flights overlap and
        // only the newest is awaited.
        for (const std::string& icon : streamIcons) lastFlight = SpawnAndFlyIcon(icon);
        co_await DelayUnscaled(config.rewardIconSpawnDelay);
    }
    for (const std::string& icon : singleIcons) lastFlight = SpawnAndFlyIcon(icon);
    co_await lastFlight;

    co_await SlideBagTo(offScreen);
    _bag.SetActive(false);
}

Future<> RewardBagView::SlideBagTo(Vec2 position) {
    return Tweens::Move(_bag, position, _deps.config.bagDuration).Eased(_deps.config.bagEase).Unscaled().Done();
}

Future<> RewardBagView::SpawnAndFlyIcon(std::string_view sprite) {
    const WinLosePopupAnimationConfig& config = _deps.config;
    Node& icon = _iconTemplate.Clone(_icons);
    icon.Get<Image>().SetSprite(sprite);
    icon.SetScale(0);
    icon.SetPosition(_spawnArea.Position());
    const Vec2 scatter =
        _spawnArea.Position() + _spawnArea.LocalRect().PointAt({_deps.random.Value(), _deps.random.Value()});

    // Growing and scattering run together, and the flight to the bag follows, so an icon takes the
    // scale duration plus the fly duration.
    return Tweens::Sequence(GetNode())
        .Then(Tweens::Scale(icon, 1.f, config.rewardIconScaleDuration).Eased(config.rewardIconScaleEase))
        .With(Tweens::Move(icon, scatter, config.rewardIconScaleDuration).Eased(config.rewardIconScaleEase))
        .Then(Tweens::Move(icon, _bagRest, config.rewardIconFlyDuration).Eased(config.rewardIconFlyEase))
        .Unscaled()
        .OnComplete([this, &icon, &config] {
            // Each landing makes the bag bounce, and the icon goes only after its tweens are done
            // with it.
            Tweens::PunchScale(_bag, config.bagBouncePunchStrength, config.bagBounceDuration, config.bagBounceFrequency)
                .Unscaled();
            icon.Destroy();
        })
        .Done();
}

} // namespace vg
