#pragma once

#include "base/tasks/Task.h"
#include "ui/widgets/HighlightTargetId.h"

#include <string>
#include <string_view>

namespace vg {

/// The lobby's two columns of badges: what the player always has on the left, offers and events on the right.
enum class BadgeSide { Left, Right };

/// What never changes about a badge.
struct LobbyBadgeInfo {
    /// Of its node.
    std::string_view name;
    BadgeSide side = BadgeSide::Left;
    /// For analytics; empty to report nothing.
    std::string_view tapName = {};
    HighlightTargetId highlight = HighlightTargetId::None;
    /// Without a trusted time, a tap only asks the player to check their connection.
    bool needsClock = false;
    /// Keeps the header in front of the feature's popup, for rewards to fly to.
    bool raisesHeader = false;
};

/// A feature's button in the lobby. Register it in the root scope; badges are stacked in that order. All but `Info`
/// and `Open` are asked every frame while the lobby is on show.
class ILobbyBadge {
public:
    virtual ~ILobbyBadge() = default;

    virtual LobbyBadgeInfo Info() const = 0;
    virtual bool IsVisible() = 0;
    virtual bool HasNotification() const = 0;
    /// A sprite's name.
    virtual std::string Icon() const = 0;
    /// A word or two, or the time left.
    virtual std::string Caption() const = 0;
    /// Completes when the feature's popup has closed.
    virtual Task<> Open() = 0;
};

} // namespace vg
