#include "menu/lobby/LobbyBadgeColumn.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/lobby/ILobbyBadge.h"
#include "ui/widgets/HighlightTarget.h"

#include <cmath>
#include <numbers>

namespace vg {
namespace {

/// A function of the game clock, so that all badges with news shake together.
float ShakeDegrees(float time) {
    constexpr float Strength = 10;
    constexpr float Duration = 0.3f;
    constexpr float Interval = 2;
    constexpr float SwingsPerSecond = 10;
    const float sinceStart = std::fmod(time, Duration + Interval);
    return Strength * Clamp01(1 - sinceStart / Duration) *
           std::sin(sinceStart * SwingsPerSecond * 2 * std::numbers::pi_v<float>);
}

} // namespace

void LobbyBadgeColumn::Add(ILobbyBadge& badge) {
    const LobbyBadgeInfo info = badge.Info();
    Node& node = GetNode().Instantiate("menu/badge", false);
    node.SetName(std::string(info.name));
    node.Add<HighlightTarget>().SetTargetId(info.highlight);
    Listen(node.Get<Button>().OnClick, [this, index = _entries.size()] { return Open(index); });
    _entries.push_back({badge, node, node.Find<Image>("icon"), node.Find<Label>("caption"), node.Find("redDot")});
}

void LobbyBadgeColumn::OnUpdate() {
    const float shake = ShakeDegrees(GetScheduler().Time());
    for (const Entry& entry : _entries) {
        entry.node.SetActive(entry.badge.IsVisible());
        if (!entry.node.IsActiveSelf()) continue;
        const bool hasNotification = entry.badge.HasNotification();
        entry.dot.SetActive(hasNotification);
        entry.icon.SetSprite(entry.badge.Icon());
        entry.icon.GetNode().SetRotation(hasNotification ? shake : 0);
        entry.caption.SetText(entry.badge.Caption());
    }
}

Task<> LobbyBadgeColumn::Open(std::size_t index) {
    ILobbyBadge& badge = _entries[index].badge;
    const LobbyBadgeInfo info = badge.Info();
    if (!info.tapName.empty()) UIAnalytics::Track(UIAnalytics::Screen::Battle, info.tapName);
    if (info.needsClock && !_deps.clock.TryGetUtcNow()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(LocKeys::PleaseCheckYourInternetConnection)});
        co_return;
    }
    const Guard header = info.raisesHeader ? _deps.header.Open() : Guard();
    co_await badge.Open();
}

} // namespace vg
