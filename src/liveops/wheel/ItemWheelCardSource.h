#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/IHeroCardSource.h"

namespace vg {

class HeaderOverlay;
class ITimestampProvider;
class ItemWheelHandler;
class ItemWheelLiveopsService;
class TaskScope;

/// The hero screen's way to the prize wheel, while a season of its hero theme runs.
class ItemWheelCardSource final : public IHeroCardSource {
public:
    struct Deps {
        const ItemWheelLiveopsService& feature;
        ITimestampProvider& clock;
        Factory<ItemWheelHandler> handler;
        HeaderOverlay& header;
        TaskScope& tasks;
    };
    explicit ItemWheelCardSource(Deps deps) : _deps(deps) {}

    HeroCardSourceInfo Describe() const override;
    bool IsActive() const override;
    std::optional<ShowGlobalInfoCommand> Refusal() const override;
    void Open() override;

private:
    Deps _deps;
};

} // namespace vg
