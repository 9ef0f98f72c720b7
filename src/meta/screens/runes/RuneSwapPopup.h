#pragma once

#include "base/signals/Signal.h"
#include "config/tables/RuneRows.h"
#include "data/loadout/RuneData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The rune worn and the one to take its place, with what each adds.
struct RuneSwapPopupData {
    RuneItemData OldRune;
    RuneItemData NewRune;
    RuneConfig OldConfig;
    RuneConfig NewConfig;
    int OldDamage = 0;
    int OldHealth = 0;
    int NewDamage = 0;
    int NewHealth = 0;
};

/// One rune of the swap: its name, rarity and face, and its stats and bonuses as lines of text.
class RuneSwapCardView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Refresh(const RuneItemData& rune, const RuneConfig& config, int damage, int health);

    /// Damage and health when above 0, then the bonuses of the rarities that the rune has reached.
    static std::string AbilitiesText(RuneRarity rarity, const RuneConfig& config, int damage, int health);
};

/// Sets a worn rune against the one that is to replace it, and asks.
class RuneSwapPopup final : public PopupBase<RuneSwapPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RuneSwap";

    explicit RuneSwapPopup(Node& node);

    void OnClosePressed() override { Cancel(); }
    void OnBackPressed() override { Cancel(); }

    Signal<> OnConfirmed;
    Signal<> OnCancelled;

private:
    void OnBeforeShow() override { _answered = false; }
    void OnShow(const RuneSwapPopupData& data) override;
    void OnBeforeHide() override;
    void Cancel();

    RuneSwapCardView& _upperCard;
    RuneSwapCardView& _lowerCard;
    bool _answered = false;
};

} // namespace vg
