#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/IHeroCardSource.h"

namespace vg {

class TreasureTowerPopupHandler;
class TreasureTowerService;

/// The hero screen's way to the tower, on the trial tab, once its chapter has been won.
class TreasureTowerCardSource final : public IHeroCardSource {
public:
    struct Deps {
        const TreasureTowerService& tower;
        Factory<TreasureTowerPopupHandler> popup;
    };
    explicit TreasureTowerCardSource(Deps deps) : _deps(deps) {}

    HeroCardSourceInfo Describe() const override;
    bool IsActive() const override;
    std::optional<ShowGlobalInfoCommand> Refusal() const override;
    void Open() override;

private:
    Deps _deps;
};

} // namespace vg
