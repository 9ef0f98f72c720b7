/*
 * Sends profile events with the player's shown name and an avatar, and gem spending as a separate
 * spend event.
 */
#include "meta/services/profile/ProfileAnalytics.h"

#include "meta/services/profile/ProfileService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void ProfileAnalytics::LogNameChangeSpend(int gems) { _deps.analytics.LogSpendEvent("gem", "name_change", gems); }

void ProfileAnalytics::Log(std::string_view type, std::string_view avatarId) {
    // Also covers a caller that passes an empty id on purpose.
    if (avatarId.empty()) avatarId = _deps.profile.GetAvatarKey();
    _deps.analytics.LogEvent(
        EventName, {{"type", type}, {"player_name", _deps.profile.GetDisplayName()}, {"avatar_id", avatarId}});
}

} // namespace vg
