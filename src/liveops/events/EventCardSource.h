#pragma once

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "meta/screens/heroes/IHeroCardSource.h"

namespace vg {

/// The hero screen's way to a timed event that pays hero shards: open while the event runs and the time can be
/// trusted, and then its screen opens as its lobby badge opens it. `Feature` is the event's link to the engine
/// (`IsActive`), `Screen` the handler of its screen. A place that opens in only part of the event's time gives its own
/// `IsActive`, which the refusal follows. As with `EventBadge`, the event's own source declares its instance `extern`
/// and builds it in its file, which knows the screen whole.
template <class Feature, class Screen> class EventCardSource : public IHeroCardSource {
public:
    struct Parts {
        const Feature& feature;
        ITimestampProvider& clock;
        Factory<Screen> screen;
        TaskScope& tasks;
        HeroCardSourceInfo info;
        /// The toast while the event doesn't run.
        std::string_view notRunningKey;
    };
    explicit EventCardSource(Parts parts) : _parts(parts) {}
    /// The parts from a source's own dependencies, which name the event, the clock and the tasks alike.
    template <class Deps>
    EventCardSource(const Deps& deps, Factory<Screen> screen, HeroCardSourceInfo info, std::string_view notRunningKey)
        : _parts{deps.feature, deps.clock, screen, deps.tasks, info, notRunningKey} {}

    HeroCardSourceInfo Describe() const override { return _parts.info; }
    bool IsActive() const override { return _parts.feature.IsActive(); }
    std::optional<ShowGlobalInfoCommand> Refusal() const override {
        if (!IsActive()) return ShowGlobalInfoCommand{Loc::Get(_parts.notRunningKey)};
        if (!_parts.clock.TryGetUtcNow()) return ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_parts.clock))};
        return ScreenRefusal();
    }
    void Open() override;

protected:
    /// Why the event's screen can't open yet, though the event runs.
    virtual std::optional<ShowGlobalInfoCommand> ScreenRefusal() const { return std::nullopt; }

private:
    Parts _parts;
};

template <class Feature, class Screen> void EventCardSource<Feature, Screen>::Open() {
    _parts.tasks.Spawn(Visit(_parts.screen));
}

} // namespace vg
