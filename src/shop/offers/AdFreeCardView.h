#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

namespace vg {

struct AdFreeSection;

/// Offers the ad-free pack, on the prefab "shop/ad_free_card".
class AdFreeCardView final : public Behaviour {
public:
    explicit AdFreeCardView(Node& node);

    void Refresh(const AdFreeSection& section);

    Signal<> OnPurchaseClicked;
};

} // namespace vg
