#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/IHeroCardSource.h"

namespace vg {

class IFTUEService;
class ITimestampProvider;
class PatrolDataRepo;
class PatrolHandler;

/// The hero screen's way to the idle patrol, once the patrol has been introduced.
class PatrolCardSource final : public IHeroCardSource {
public:
    struct Deps {
        const IFTUEService& ftue;
        const PatrolDataRepo& data;
        ITimestampProvider& clock;
        Factory<PatrolHandler> popup;
        TaskScope& tasks;
    };
    explicit PatrolCardSource(Deps deps) : _deps(deps) {}

    HeroCardSourceInfo Describe() const override;
    bool IsActive() const override;
    std::optional<ShowGlobalInfoCommand> Refusal() const override;
    void Open() override;

private:
    Deps _deps;
};

} // namespace vg
