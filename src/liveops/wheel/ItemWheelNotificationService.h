#pragma once

#include "base/container/EntryPoints.h"
#include "liveops/events/EventNotifier.h"

namespace vg {

class ItemWheelLiveopsService;

/// The prize wheel's notifications: when a season is live, ten hours before it ends, and an hour before, each in
/// the words of the season's theme.
class ItemWheelNotificationService final : public IInitializable {
public:
    struct Deps {
        INotificationService& notifications;
        ItemWheelLiveopsService& feature;
    };
    explicit ItemWheelNotificationService(Deps deps);

    void Initialize() override;

private:
    EventNoticeTexts TextsOf(const EventNotice& notice) const;

    ItemWheelLiveopsService& _feature;
    EventNotifier _notifier;
};

} // namespace vg
