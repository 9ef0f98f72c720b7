#pragma once

#include "base/container/EntryPoints.h"
#include "liveops/events/EventNotifier.h"

namespace vg {

class ZadireduLiveopsService;

/// The dice board's notifications: when a season is live, ten hours before it ends, and an hour before.
class ZadireduNotificationService final : public IInitializable {
public:
    struct Deps {
        INotificationService& notifications;
        ZadireduLiveopsService& feature;
    };
    explicit ZadireduNotificationService(Deps deps);

    void Initialize() override;

private:
    ZadireduLiveopsService& _feature;
    EventNotifier _notifier;
};

} // namespace vg
