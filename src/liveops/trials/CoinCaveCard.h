#pragma once

#include "base/container/Handler.h"
#include "liveops/trials/SideModeCard.h"

namespace vg {

class CoinCaveHandler;
class CoinCaveService;
class IFTUEService;

/// The coin cave's card on the trial screen. A tap opens the cave's popup.
class CoinCaveCard final : public SideModeCard {
public:
    struct Deps {
        CoinCaveService& cave;
        IFTUEService& ftue;
        Factory<CoinCaveHandler> popup;
    };
    CoinCaveCard(Node& node, Deps deps);

    /// Once the trials have been introduced, while a ticket or today's advert is left.
    bool HasNotification() const;

private:
    void OnUpdate() override;

    Deps _deps;
};

} // namespace vg
