#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

/// The new level, what it pays, and what claiming does.
struct PlayerLevelUpPopupData {
    int newLevel = 0;
    int energyReward = 0;
    int gemReward = 0;
    /// Claiming is the only way out.
    std::function<void()> onClaim{};
};

/// Announces a new account level and what it pays. It grants nothing itself.
class PlayerLevelUpPopup final : public PopupBase<PlayerLevelUpPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PlayerLevelUp";

    explicit PlayerLevelUpPopup(Node& node);

private:
    void OnShow(const PlayerLevelUpPopupData& data) override;
    /// It runs to its end, also when the popup hides meanwhile.
    Task<> PlayAppearSequence();
};

} // namespace vg
