#pragma once

#include "core/enums/HeroEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The hero about to be unlocked, its price in shards, and what a yes does.
struct HeroUnlockPopupData {
    std::string description;
    std::string heroId;
    HeroTier tier = HeroTier::Normal;
    std::string shardIcon;
    std::string costText;
    std::function<void()> onConfirm;
};

/// Asks before a hero's shards are spent on unlocking it.
class HeroUnlockPopup final : public PopupBase<HeroUnlockPopupData> {
public:
    static constexpr PopupKey Key = "Popup_HeroUnlock";

    explicit HeroUnlockPopup(Node& node);

private:
    void OnShow(const HeroUnlockPopupData& data) override;
};

} // namespace vg
