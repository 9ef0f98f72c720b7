#pragma once

#include "base/container/EntryPoints.h"
#include "liveops/events/EventNotifier.h"

namespace vg {

class TreasureHuntLiveopsService;

/// The trail's notifications: when a season is live, ten hours before it ends, and an hour before.
class TreasureHuntNotificationService final : public IInitializable {
public:
    struct Deps {
        INotificationService& notifications;
        TreasureHuntLiveopsService& feature;
    };
    explicit TreasureHuntNotificationService(Deps deps);

    void Initialize() override;

private:
    TreasureHuntLiveopsService& _feature;
    EventNotifier _notifier;
};

} // namespace vg
