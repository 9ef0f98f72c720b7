/*
 * Animates a piggy bank banner: the panel slides in, then its fill bar and a volley of gems run
 * side by side. Preset has to come first, as it clears what an earlier showing left and puts the
 * panel at its starting values, transparent. Animate then finishes only when both the fill and the
 * last gem are done. If the fill has no room to grow, the gems bounce off the target instead of
 * going in. The tweens and the stagger between gems run on unscaled time, so they play even while
 * the game is paused.
 */
#include "battle/presentation/popups/PiggyBankBannerView.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "shop/offers/piggy/PiggyBankPopup.h"

#include <algorithm>
#include <cmath>

namespace vg {

void PiggyBankBannerView::Preset(const PiggyBankBannerData& data) {
    // Clears what may be left of an earlier showing, even when the banner is then switched off:
    // running tweens and gems still in flight.
    Tweens::StopInside(GetNode());
    _gems.DestroyChildren();
    GetNode().SetActive(data.isActive);
    if (!data.isActive) return;
    _content.SetAlpha(0);
    // A tilt stopped halfway would otherwise leave the pig crooked.
    _pig.SetRotation(0);
    ShowBubble(data.fromFill, data.fromPayout);
    Find<Label>("piggyStartText").SetText(NumberFormatter::ToGrouped(data.startGemAmount));
    Find<Label>("piggyFullText").SetText(NumberFormatter::ToGrouped(data.fullGemAmount));
}

void PiggyBankBannerView::ShowBubble(float fill, int payout) {
    Find<FillBar>("piggyFillBar").SetValue(PiggyBankFillBar::ToBarSize(fill));
    Find<Label>("piggyBubbleText").SetText(fill >= 1 ? Loc::Get("PiggyBank/FULL") : NumberFormatter::ToGrouped(payout));
}

Task<> PiggyBankBannerView::Animate(PiggyBankBannerData data, int killCount) {
    if (!data.isActive) co_return;
    const WinLosePopupAnimationConfig& config = _deps.config;
    _content.SetPosition({0, -config.containerSlideOffset});
    co_await Tweens::Fade(_content, 1, config.containerDuration)
        .With(Tweens::Move(_content, {}, config.containerDuration).Eased(config.containerEase))
        .Unscaled()
        .Done();

    // From 0.4 to 0.6 the bar fills and the gems go in. From 1 to 1 there is no fill and they
    // bounce off. With no kills there are no gems at all.
    Future<> fill = data.fromFill < data.toFill ? Spawn(PlayFill(data)) : Future<>();
    Future<> gems = killCount >= 1 ? Spawn(PlayGemCollect(data.fromFill >= data.toFill)) : Future<>();
    // A part that was skipped is an empty future, which isn't pending and so isn't awaited.
    if (fill.IsPending()) co_await fill;
    if (gems.IsPending()) co_await gems;
}

Task<> PiggyBankBannerView::PlayFill(PiggyBankBannerData data) {
    co_await Tweens::Value(
        GetNode(), 0.f, 1.f, _deps.config.piggyFillDuration,
        [this, data](float progress) {
            // An ease may overshoot 0 to 1, which would push the bar and the number past their
            // ends.
            const float t = std::clamp(progress, 0.f, 1.f);
            const float payout =
                static_cast<float>(data.fromPayout) + t * static_cast<float>(data.toPayout - data.fromPayout);
            // The bubble counts up the whole way, and says the bank is full only at the end.
            Find<FillBar>("piggyFillBar")
                .SetValue(PiggyBankFillBar::ToBarSize(data.fromFill + t * (data.toFill - data.fromFill)));
            // The cast drops the fraction: from 100 to 205, halfway shows 152. ShowBubble sets the
            // exact final amount afterwards.
            Find<Label>("piggyBubbleText").SetText(NumberFormatter::ToGrouped(static_cast<int>(payout)));
        })
        .Eased(_deps.config.piggyFillEase)
        .Unscaled()
        .Done();
    ShowBubble(data.toFill, data.toPayout);
}

Task<> PiggyBankBannerView::PlayGemCollect(bool deflect) {
    const WinLosePopupAnimationConfig& config = _deps.config;
    // Spreads the gems over the fill. With a fill of 2 s, 1 s for scaling and flying, and 6 gems,
    // the gap is (2 - 1) / 5 = 0.2 s, so the last one sets off 1 s before the fill ends. A fill
    // too short for this falls back to the spawn delay, and the inner maximum keeps a single gem
    // from dividing by zero.
    const float stagger =
        std::max(config.rewardIconSpawnDelay,
                 (config.piggyFillDuration - (config.rewardIconScaleDuration + config.rewardIconFlyDuration)) /
                     static_cast<float>(std::max(config.piggyGemIconCount - 1, 1)));
    // Whatever shows the piggy bank now takes the gems; with nothing to take them, none fly.
    RewardTargetRegistrar* target = _deps.targets.GetTarget(TargetType::PiggyBank);
    // The target may sit elsewhere in the scene, so its position is converted into the space of
    // the gems' parent, where they move.
    const auto targetPos = target ? _gems.ToLocal(target->GetNode().WorldPosition()) : std::nullopt;
    if (!targetPos) co_return;
    // Reset for each volley, since Tilt lets only the first bounce through.
    _tiltPlayed = false;
    std::vector<Future<>> flights;
    for (int gem = 0; gem < config.piggyGemIconCount; ++gem) {
        // Each flight holds a handle, so it can tell on arrival whether the target still exists.
        flights.push_back(Spawn(FlyGem(Handle<RewardTargetRegistrar>(*target), *targetPos, deflect)));
        co_await DelayUnscaled(stagger);
    }
    // Flights differ in length, so some may be over already; waiting on the rest in turn still
    // ends with the slowest.
    for (const Future<>& flight : flights)
        if (flight.IsPending()) co_await flight;
}

// From a scatter above the banner, where the rewards are, into the piggy bank; or off it and away past the left edge.
Task<> PiggyBankBannerView::FlyGem(Handle<RewardTargetRegistrar> target, Vec2 targetPos, bool deflect) {
    const WinLosePopupAnimationConfig& config = _deps.config;
    Node& gem = _gemTemplate.Clone(_gems);
    gem.SetActive(true);
    gem.SetScale(0);
    const Rect area = Find("piggyGemSpawn").LocalRect();
    const Vec2 start = Find("piggyGemSpawn").Position() + area.PointAt({_deps.random.Value(), _deps.random.Value()});
    // The gem grows out of the spawn node's own position and drifts to its random start, rather
    // than popping up there.
    gem.SetPosition(Find("piggyGemSpawn").Position());
    // Time follows distance, so gems from near and far fly equally fast: 600 units at a speed of
    // 1200 take 0.5 s.
    const float flight = std::sqrt(SqrDistance(start, targetPos)) / config.piggyGemFlySpeed;
    co_await Tweens::Scale(gem, 1.f, config.rewardIconScaleDuration)
        .Eased(config.rewardIconScaleEase)
        .With(Tweens::Move(gem, start, config.rewardIconScaleDuration).Eased(config.rewardIconScaleEase))
        .Then(Tweens::Move(gem, targetPos, flight).Eased(Ease::Linear))
        .Unscaled()
        .Done();
    // The target can vanish during the flight; the gem then has nothing to hit and is removed.
    if (!target) {
        gem.Destroy();
        co_return;
    }
    if (!deflect) {
        Tweens::PunchScale(target->GetNode(), config.bagBouncePunchStrength, config.bagBounceDuration,
                           config.bagBounceFrequency)
            .Unscaled();
        // Told once for each gem that goes in; a deflected gem doesn't report.
        target->OnIconReached();
        gem.Destroy();
        co_return;
    }
    Tilt(target->GetNode());
    const float pop = _deps.random.Range(config.piggyDeflectPopHeight.x, config.piggyDeflectPopHeight.y);
    const float apexOffset = _deps.random.Range(config.piggyDeflectApexOffset.x, config.piggyDeflectApexOffset.y);
    const float drop = _deps.random.Range(config.piggyDeflectExitDrop.x, config.piggyDeflectExitDrop.y);
    // The apex is a control point that the curve bends towards without reaching. With a pop of 80
    // and a drop of 40, the gem at t = 0.5 is 80 / 2 - 40 / 4 = 30 above the target.
    const Vec2 apex{targetPos.x - apexOffset, targetPos.y + pop};
    const Vec2 end{OffscreenLeftX(gem), targetPos.y - drop};
    co_await Tweens::Value(gem, 0.f, 1.f, config.piggyDeflectDuration,
                           [&gem, targetPos, apex, end](float progress) {
                               const float t = std::clamp(progress, 0.f, 1.f);
                               gem.SetPosition(Lerp(Lerp(targetPos, apex, t), Lerp(apex, end, t), t));
                           })
        .Eased(config.piggyDeflectEase)
        .Unscaled()
        .Done();
    gem.Destroy();
}

// Where a gem is wholly past the left edge of the window, which reaches past the canvas on a wide one.
float PiggyBankBannerView::OffscreenLeftX(const Node& gem) const {
    const std::optional<Vec2> windowLeft = ScreenToLocal(_gems, _deps.screen.DeviceRect().min);
    // The gem's own width is taken off as well: a window edge at -700 and a gem 60 wide give -760.
    // If the edge can't be converted, the banner's width to the left stands in for it.
    return (windowLeft ? windowLeft->x : -GetNode().Size().x) - gem.Size().x;
}

// The piggy bank shakes its head once for the whole volley.
void PiggyBankBannerView::Tilt(Node& target) {
    if (std::exchange(_tiltPlayed, true)) return;
    // Two yoyo loops are one swing out and one back, so each gets half the duration and the target
    // ends at the angle it started from.
    Tweens::Rotate(target, -_deps.config.piggyDeflectTiltAngle, _deps.config.piggyDeflectTiltDuration * 0.5f)
        .Eased(Ease::OutQuad)
        .Looped(2, LoopMode::Yoyo)
        .Unscaled();
}

} // namespace vg
