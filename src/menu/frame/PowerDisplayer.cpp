/*
 * Turns a power change into a short animated banner. Two router events, one for combat power and
 * one for lineup power, lead to the same ShowBanner and differ only in the icon attribute they
 * pass. ShowBanner resets the node, fills in the texts and starts one tween sequence, which ends
 * by switching the node off.
 */
#include "menu/frame/PowerDisplayer.h"

#include "base/signals/Router.h"
#include "core/text/NumberFormatter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/services/stats/CombatPowerService.h"

#include <cmath>

namespace vg {
namespace {

constexpr float FadeDuration = 0.4f;
constexpr float CountDuration = 0.6f;
constexpr float HoldTime = 1.2f;
constexpr float PunchScale = 0.2f;
constexpr float PunchDuration = 0.25f;

} // namespace

PowerDisplayer::PowerDisplayer(Node& node, Deps deps) : Behaviour(node) {
    // Subscribed for good rather than while enabled, since the banner switches its own node off
    // after each showing and must still hear the next change.
    Keep(deps.router.Subscribe<CombatPowerChangedEvent>([this](const CombatPowerChangedEvent& change) {
        ShowBanner(change.previousValue, change.currentValue, "data-combat-icon");
    }));
    Keep(deps.router.Subscribe<LineupPowerChangedEvent>([this](const LineupPowerChangedEvent& change) {
        ShowBanner(change.previousValue, change.currentValue, "data-lineup-icon");
    }));
}

void PowerDisplayer::ShowBanner(std::int64_t from, std::int64_t to, std::string_view icon) {
    Node& banner = GetNode();
    Node& number = Find("combatPowerText");
    // The old sequence has to stop before the reset, or it would go on moving the banner and hide
    // it in the middle of the new showing.
    _sequence.Stop();
    banner.SetActive(true);
    banner.SetAlpha(0);
    banner.SetPosition(_startPosition);
    number.SetScale(1);
    Find<Image>("bannerImage").SetSprite(banner.Source()->Text(icon));
    Find("gain").SetActive(to > from);
    Find("loss").SetActive(to <= from);
    Find<Label>(to > from ? "gain" : "loss").SetText(NumberFormatter::ToCompact(std::abs(to - from)));

    const auto count = [&label = number.Get<Label>(), from, to](float progress) {
        // Interpolated in double, because a float holds whole numbers exactly only up to
        // 16,777,216. From 1000 to 1500, a progress of 0.5 gives 1250.
        const double value = std::lerp(static_cast<double>(from), static_cast<double>(to), double{progress});
        label.SetText(NumberFormatter::ToCompact(std::llrint(value)));
    };
    // Writes the old power at once, so the label doesn't start with the number left by the last
    // showing.
    count(0);
    _sequence = Tweens::Fade(banner, 1, FadeDuration)
                    .With(Tweens::MoveY(banner, _startPosition.y + banner.Source()->Float("data-rise"), FadeDuration))
                    .With(Tweens::Value(banner, 0.f, 1.f, CountDuration, count))
                    .Then(Tweens::Scale(number, 1 + PunchScale, PunchDuration / 2).Eased(Ease::OutBack))
                    .Then(Tweens::Scale(number, 1.f, PunchDuration / 2).Eased(Ease::InQuad))
                    .Wait(HoldTime)
                    .Then(Tweens::Fade(banner, 0, FadeDuration).Eased(Ease::InQuad))
                    .Call([&banner] { banner.SetActive(false); });
}

} // namespace vg
