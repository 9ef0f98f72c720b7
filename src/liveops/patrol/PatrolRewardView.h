#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace vg {

class Image;
class Label;

/// One reward of the patrol: its icon and "x " with the compact amount, hidden while there is none.
class PatrolRewardView final : public Behaviour {
public:
    explicit PatrolRewardView(Node& node);

    void UpdateXp(int amount);
    void UpdateCoin(int amount);
    /// A tier other than good, rare and epic shows the common chest.
    void UpdateChest(int amount, std::string_view chestType);

private:
    void Update(int amount, std::string_view icon);

    Image& _icon;
    Label& _amountText;
};

} // namespace vg
