/*
 * Words the wheel's three notices for the shared notifier. The notifier gets the notices and a
 * text callback at construction, and Initialize connects it to the feature's session-ready and
 * event-ended signals. Asked for a notice's words, TextsOf picks the record's fields by the
 * notice's id and Themed chooses between the theme, the record and the default.
 */
#include "liveops/wheel/ItemWheelNotificationService.h"

#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelThemes.h"

namespace vg {
namespace {

// The ids must stay distinct, since TextsOf tells the notices apart by nothing else.
constexpr EventNotice Live{4006, "ItemWheel/Notification/DefaultStartTitle", "Notification/EventJustStarted"};
constexpr EventNotice Ending{4007, "ItemWheel/Notification/DefaultEndingTitle",
                             "ItemWheel/Notification/DefaultEndingBody"};
constexpr EventNotice LastChance{4008, "ItemWheel/Notification/DefaultLastChanceTitle",
                                 "ItemWheel/Notification/DefaultLastChanceBody"};

/// The theme's text, else the record's own, else the notice's default.
std::string Themed(const ItemWheelFeatureConfig* config, std::string_view field, const std::string& recorded,
                   std::string_view defaultKey) {
    // The second and third choices are settled first, because the theme's lookup below takes the
    // result as its fallback.
    const std::string fallback = recorded.empty() ? Loc::Get(defaultKey) : recorded;
    return Loc::Get(
        LocKeys::ItemWheelText(config ? std::string_view(config->themeKey) : ItemWheelThemeKeys::Default, field),
        fallback);
}

} // namespace

// The callback holds this service's address, so the service must not move while the notifier
// lives.
ItemWheelNotificationService::ItemWheelNotificationService(Deps deps)
    : _feature(deps.feature),
      _notifier(deps.notifications, {Live, Ending, LastChance, "[ItemWheelNotification]"},
                [this](const EventNotice& notice) { return TextsOf(notice); }) {}

void ItemWheelNotificationService::Initialize() {
    _notifier.Listen(_feature.OnSessionReadyEvent, _feature.OnEventEnded);
}

EventNoticeTexts ItemWheelNotificationService::TextsOf(const EventNotice& notice) const {
    const ItemWheelFeatureConfig* config = _feature.GetActiveFeatureConfig();
    // A default-built record stands in when none is active, so the fields below need no null test.
    // Themed still gets the null config and then looks under the default theme.
    const ItemWheelFeatureConfig none;
    const ItemWheelFeatureConfig& record = config ? *config : none;
    if (notice.id == Live.id)
        return {Themed(config, "NotificationStartTitle", record.notificationStartTitle, notice.titleKey),
                Themed(config, "NotificationStartBody", record.notificationStartBody, notice.bodyKey)};
    if (notice.id == Ending.id)
        return {Themed(config, "NotificationEndingTitle", record.notificationEndingTitle, notice.titleKey),
                Themed(config, "NotificationEndingBody", record.notificationEndingBody, notice.bodyKey)};
    // Every id but the two above ends here; among the notices registered that is LastChance.
    return {Themed(config, "NotificationLastChanceTitle", record.notificationLastChanceTitle, notice.titleKey),
            Themed(config, "NotificationLastChanceBody", record.notificationLastChanceBody, notice.bodyKey)};
}

} // namespace vg
