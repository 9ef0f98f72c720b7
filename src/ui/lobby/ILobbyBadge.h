#pragma once

#include "base/tasks/Task.h"
#include "base/time/TimeSpan.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/HighlightTargetId.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vg {

class ITimestampProvider;
class Node;

/// The lobby's two columns of badges: what the player always has on the left, offers and events on the right.
enum class BadgeSide { Left, Right };

/// What never changes about a badge.
struct LobbyBadgeInfo {
    /// Of its node.
    std::string_view name;
    BadgeSide side = BadgeSide::Left;
    /// For analytics; empty to report nothing.
    UIAnalytics::Tap tapName = {};
    HighlightTargetId highlight = HighlightTargetId::None;
    /// Without a trusted time, a tap only asks the player to check their connection.
    bool needsClock = false;
    /// Keeps the header in front of the feature's popup, for rewards to fly to.
    bool raisesHeader = false;
    /// Comes after all the badges of its side that don't, whatever the order of registration.
    bool goesLast = false;
    /// Its icon shakes now and then while it has news.
    bool shakesWithNews = false;
    /// Its looks. One of a badge's own holds an "icon" and a "redDot", may leave out the "caption", and has the rest
    /// filled by what `Attach` adds.
    std::string_view prefab = "menu/badge";
};

/// A feature's button in the lobby. Register it in the root scope; badges are stacked in that order, but for those that
/// go last. All but `Info` and `Open` are asked every frame while the lobby is on show, so a badge makes a text only
/// when what it shows has changed, and hands out the one it keeps.
class ILobbyBadge {
public:
    virtual ~ILobbyBadge() = default;

    virtual LobbyBadgeInfo Info() const = 0;
    virtual bool IsVisible() = 0;
    virtual bool HasNotification() const = 0;
    /// A sprite's name. It lasts until the next call.
    virtual std::string_view Icon() const = 0;
    /// A word or two, or the time left. It lasts until the next call.
    virtual std::string_view Caption() const = 0;
    /// For a badge that needs the clock, whether a tap may open it: most ask for a trusted time, one whose feature
    /// tells for itself whether it has the time answers that instead.
    virtual bool HasTrustedTime(ITimestampProvider& clock) const;
    /// Completes when the feature's popup has closed.
    virtual Task<> Open() = 0;
    /// Once, when the lobby has made the badge's node: a badge that shows more than an icon and a caption adds the
    /// behaviour that fills its own prefab here. It runs each frame while the badge is shown, and goes with the node.
    virtual void Attach(Node& /*node*/) {}
};

/// A badge's time left, written again only when its whole seconds change: the text is theirs alone, whatever the badge
/// showed in between.
class BadgeCountdown {
public:
    /// Empty once no whole second is left.
    std::string_view Show(TimeSpan left);

private:
    std::int64_t _shownSeconds = std::numeric_limits<std::int64_t>::min();
    std::string _text;
};

} // namespace vg
