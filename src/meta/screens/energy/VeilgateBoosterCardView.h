#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"

#include <string>

namespace vg {

/// "Active" or "Inactive", on the card of a pass.
std::string PassStatusText(SubscriptionState state);
/// "30 days left", "Last day", or what a purchase brings.
std::string PassDaysText(SubscriptionState state, TimeSpan left);

/// The booster's card, on the prefab "shop/booster_card": more energy and patrol income for a month.
class VeilgateBoosterCardView final : public Behaviour {
public:
    explicit VeilgateBoosterCardView(Node& node);
    void Refresh(const VeilgateBoosterSection& section);

    Signal<> OnPurchaseClicked;
};

} // namespace vg
