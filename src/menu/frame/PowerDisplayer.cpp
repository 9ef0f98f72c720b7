#include "menu/frame/PowerDisplayer.h"

#include "base/signals/Router.h"
#include "core/text/NumberFormatter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/services/stats/CombatPowerService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr float FadeDuration = 0.4f;
constexpr float CountDuration = 0.6f;
constexpr float HoldTime = 1.2f;
constexpr float PunchScale = 0.2f;
constexpr float PunchDuration = 0.25f;
constexpr float LeaveDuration = 0.15f;

/// A screen that is not showing stays active, with its canvas switched off.
bool IsInSight(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    for (const Node* above = &node; above; above = above->Parent())
        if (const Canvas* canvas = above->TryGet<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    return true;
}

/// The last one in the tree that is in sight, which is the one in front.
const Node* FindSpot(const Node& root) {
    const Node* found = nullptr;
    root.ForEachInTree([&found](const Node& node) {
        if (node.Name() == PowerDisplayer::SpotName && IsInSight(node)) found = &node;
    });
    return found;
}

} // namespace

PowerDisplayer::PowerDisplayer(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    Keep(deps.router.Subscribe<CombatPowerChangedEvent>([this](const CombatPowerChangedEvent& change) {
        ShowBanner(change.previousValue, change.currentValue, "data-combat-icon");
    }));
    Keep(deps.router.Subscribe<LineupPowerChangedEvent>([this](const LineupPowerChangedEvent& change) {
        ShowBanner(change.previousValue, change.currentValue, "data-lineup-icon");
    }));
}

void PowerDisplayer::OnUpdate() {
    if (_leaving || !_sequence.IsAlive()) return;
    _age += UnscaledDeltaTime();
    const Place place = CurrentPlace();
    if (place == _place) return;
    // The player has moved on. A popup with a spot of its own that opens with the change, such as a merge's, takes the
    // banner; anywhere else it would cover something, such as the title of a popup or the screen of another tab.
    if (place.popup && place.spot && _age < FadeDuration) {
        const std::string icon = _icon;
        const float age = _age;
        ShowBanner(_from, _to, icon);
        _age = age;
        return;
    }
    _leaving = true;
    _sequence.Stop();
    Node& banner = GetNode();
    _sequence = Tweens::Fade(banner, 0, LeaveDuration).Call([&banner] { banner.SetActive(false); });
}

PowerDisplayer::Place PowerDisplayer::CurrentPlace() const {
    const Popup* popup = _deps.popups.FrontShowingPopup();
    return {popup, FindSpot(popup ? popup->GetNode() : *GetNode().Parent())};
}

void PowerDisplayer::ShowBanner(std::int64_t from, std::int64_t to, std::string_view icon) {
    Node& banner = GetNode();
    Node& number = Find("combatPowerText");
    _sequence.Stop();
    _place = CurrentPlace();
    _from = from;
    _to = to;
    _icon = icon;
    _leaving = false;
    _age = 0;
    banner.SetActive(true);
    banner.SetAlpha(0);
    const auto [start, scale] = StartPose();
    banner.SetPosition(start);
    banner.SetScale(scale);
    number.SetScale(1);
    Find<Image>("bannerImage").SetSprite(banner.Source()->Text(icon));
    Find("gain").SetActive(to > from);
    Find("loss").SetActive(to <= from);
    Find<Label>(to > from ? "gain" : "loss").SetText(NumberFormatter::ToCompact(std::abs(to - from)));

    const auto count = [&label = number.Get<Label>(), from, to](float progress) {
        const double value = std::lerp(static_cast<double>(from), static_cast<double>(to), double{progress});
        label.SetText(NumberFormatter::ToCompact(std::llrint(value)));
    };
    count(0);
    _sequence = Tweens::Fade(banner, 1, FadeDuration)
                    .With(Tweens::MoveY(banner, start.y + banner.Source()->Float("data-rise"), FadeDuration))
                    .With(Tweens::Value(banner, 0.f, 1.f, CountDuration, count))
                    .Then(Tweens::Scale(number, 1 + PunchScale, PunchDuration / 2).Eased(Ease::OutBack))
                    .Then(Tweens::Scale(number, 1.f, PunchDuration / 2).Eased(Ease::InQuad))
                    .Wait(HoldTime)
                    .Then(Tweens::Fade(banner, 0, FadeDuration).Eased(Ease::InQuad))
                    .Call([&banner] { banner.SetActive(false); });
}

PowerDisplayer::Pose PowerDisplayer::StartPose() const {
    // A popup in front without a spot of its own leaves the banner under the header, where the popup's shade is.
    const Node& parent = *GetNode().Parent();
    const Node& root = _place.popup ? _place.popup->GetNode() : parent;
    const Node* spot = _place.spot;
    const std::optional<Vec2> local = spot ? parent.ToLocal(spot->WorldPosition()) : std::nullopt;
    if (!local) return {_startPosition};
    // Positions are kept from the anchor. A popup that is still popping in doesn't shrink the banner.
    return {*local - (GetNode().LocalPosition() - GetNode().Position()),
            std::min(1.f, spot->WorldScale().y / root.WorldScale().y)};
}

} // namespace vg
