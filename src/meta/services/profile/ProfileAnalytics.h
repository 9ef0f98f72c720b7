/*
 * Gives each profile action its own call, which passes a fixed type to Log so that all of them
 * share one event name and the same fields.
 */
#pragma once

#include <string_view>

namespace vg {

class IAnalyticsService;
class ProfileService;

/// The analytics events of the profile.
class ProfileAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
        ProfileService& profile;
    };
    explicit ProfileAnalytics(Deps deps) : _deps(deps) {}

    static constexpr std::string_view EventName = "player_profile";

    void LogOpen() { Log("open"); }
    void LogEdit() { Log("edit"); }
    // The name is read during the call, so it has to follow a successful rename to carry the new
    // name.
    void LogSetName() { Log("set_name"); }
    void LogViewAvatar(std::string_view avatarId) { Log("view_avatar", avatarId); }
    void LogUse(std::string_view avatarId) { Log("use", avatarId); }
    void LogUnlock(std::string_view avatarId) { Log("unlock", avatarId); }
    void LogNameChangeSpend(int gems);

private:
    /// By default about the avatar in use.
    void Log(std::string_view type, std::string_view avatarId = {});

    Deps _deps;
};

} // namespace vg
