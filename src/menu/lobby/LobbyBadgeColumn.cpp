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
#include "engine/ui/StackLayout.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/lobby/ILobbyBadge.h"
#include "ui/widgets/HighlightTarget.h"

#include <algorithm>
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

LobbyBadgeColumn::LobbyBadgeColumn(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _outer(Find("outerColumn")), _inner(Find("innerColumn")) {}

void LobbyBadgeColumn::Add(ILobbyBadge& badge) {
    const LobbyBadgeInfo info = badge.Info();
    Node& node = _outer.Instantiate("menu/badge", false);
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
    Place();
}

void LobbyBadgeColumn::Place() {
    const int capacity = OuterCapacity();
    int shown = 0;
    bool moved = false;
    for (const Entry& entry : _entries) {
        if (!entry.node.IsActiveSelf()) continue;
        Node& column = shown++ < capacity ? _outer : _inner;
        if (entry.node.Parent() == &column) continue;
        entry.node.SetParent(column);
        moved = true;
    }
    if (!moved) return;
    // Each column keeps its badges in the order in which they were added.
    for (const Entry& entry : _entries) entry.node.SetAsLastSibling();
}

int LobbyBadgeColumn::OuterCapacity() const {
    if (_entries.empty()) return 0;
    const float gap = _outer.Get<StackLayout>().Gap();
    const float step = _entries.front().node.Size().y + gap;
    return std::max(1, FloorToInt((_outer.Size().y + gap) / step));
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
