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
#include "engine/ui/LayoutItem.h"
#include "engine/ui/StackLayout.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/lobby/ILobbyBadge.h"
#include "ui/widgets/HighlightTarget.h"

#include <cmath>
#include <numbers>

namespace vg {
namespace {

constexpr float ShakeDuration = 0.3f;
constexpr float ShakeInterval = 2;
constexpr float ShakePeriod = ShakeDuration + ShakeInterval;

/// A function of the game clock, so that all badges with news shake together.
float ShakeDegrees(float time) {
    constexpr float Strength = 5;
    constexpr float SwingsPerSecond = 10;
    const float sinceStart = std::fmod(time, ShakePeriod);
    return Strength * Clamp01(1 - sinceStart / ShakeDuration) *
           std::sin(sinceStart * SwingsPerSecond * 2 * std::numbers::pi_v<float>);
}

} // namespace

LobbyBadgeColumn::LobbyBadgeColumn(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _outer(Find("outerColumn")), _inner(Find("innerColumn")) {}

void LobbyBadgeColumn::Add(ILobbyBadge& badge) {
    const LobbyBadgeInfo info = badge.Info();
    Node& node = _outer.Instantiate(info.prefab, false);
    node.SetName(std::string(info.name));
    node.Add<HighlightTarget>().SetTargetId(info.highlight);
    Listen(node.Get<Button>().OnClick, [this, index = _entries.size()] { return Open(index); });
    Node* caption = node.TryFind("caption");
    _entries.push_back({badge, node, node.Find<Image>("icon"), caption ? &caption->Get<Label>() : nullptr,
                        node.Find("redDot"), info.shakesWithNews});
    badge.Attach(node);
}

void LobbyBadgeColumn::OnUpdate() {
    for (Entry& entry : _entries) Refresh(entry);
}

void LobbyBadgeColumn::Refresh(Entry& entry) {
    entry.node.SetActive(entry.badge.IsVisible());
    if (!entry.node.IsActiveSelf()) return;
    const bool hasNotification = entry.badge.HasNotification();
    entry.dot.SetActive(hasNotification);
    if (const std::string_view icon = entry.badge.Icon(); icon != entry.shownIcon) {
        entry.icon.SetSprite(icon);
        entry.shownIcon = icon;
    }
    // The label keeps its text when it is handed the same one.
    if (entry.caption) entry.caption->SetText(entry.badge.Caption());

    // News waits for the next shake of the clock's rhythm, rather than joining one halfway through.
    if (!entry.shakes) return;
    const float now = GetScheduler().Time();
    if (!hasNotification)
        entry.shakeFrom.reset();
    else if (!entry.shakeFrom)
        entry.shakeFrom = now + ShakePeriod - std::fmod(now, ShakePeriod);
    entry.icon.GetNode().SetRotation(entry.shakeFrom && now >= *entry.shakeFrom ? ShakeDegrees(now) : 0);
}

float LobbyBadgeColumn::MeasureWidth() const { return GetNode().Size().x; }

float LobbyBadgeColumn::MeasureHeight(float /*width*/) const { return GetNode().Size().y; }

void LobbyBadgeColumn::Arrange() {
    // Badges need not be of one height, so the outer column takes them whole while their heights add up to its own.
    const float gap = _outer.Get<StackLayout>().Gap();
    const float room = _outer.Size().y + gap;
    float used = 0;
    bool full = false;
    bool moved = false;
    for (const Entry& entry : _entries) {
        if (!entry.node.IsActiveSelf()) continue;
        // The height its content asks for: a full column squeezes the badges that it holds.
        const float height = LayoutItem::Of(entry.node).PreferredHeight(_outer.Size().x) + gap;
        used += height;
        // The first always stays outside, however short the screen.
        full = full || (used > room && used > height);
        Node& column = full ? _inner : _outer;
        if (entry.node.Parent() == &column) continue;
        entry.node.SetParent(column);
        moved = true;
    }
    if (!moved) return;
    // Each column keeps its badges in the order in which they were added.
    for (const Entry& entry : _entries) entry.node.SetAsLastSibling();
}

Task<> LobbyBadgeColumn::Open(std::size_t index) {
    ILobbyBadge& badge = _entries[index].badge;
    const LobbyBadgeInfo info = badge.Info();
    if (!info.tapName.Empty()) UIAnalytics::Track(UIAnalytics::Screen::Battle, info.tapName);
    if (info.needsClock && !badge.HasTrustedTime(_deps.clock)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_deps.clock))});
        co_return;
    }
    {
        const Guard header = info.raisesHeader ? _deps.header.Open() : Guard();
        co_await badge.Open();
    }
    // What the popup changed shows as soon as it has closed, not a frame later.
    Refresh(_entries[index]);
}

} // namespace vg
