#pragma once

#include "battle/context/IBattlePopups.h"
#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AcquiredItemsGrid;
class KeyValueSettings;
class Router;

/// The picks of the run, and whether it is the first run, which can't be left.
struct PausePopupData {
    std::vector<AcquiredEntryViewData> entries;
    /// The first run can't be left.
    bool isTutorial = false;
    /// As the player chooses.
    std::function<void(PauseChoice)> onChosen;
};

/// The pause menu: what the hero has picked up, one switch for all sound, and the ways on and out.
class PausePopup final : public PopupBase<PausePopupData> {
public:
    static constexpr PopupKey Key = "Popup_Pause";

    struct Deps {
        KeyValueSettings& settings;
        Router& router;
    };
    PausePopup(Node& node, Deps deps);

    void OnBackPressed() override { Choose(PauseChoice::Continue); }

private:
    void OnShow(const PausePopupData& data) override;
    void OnHide() override;
    void Choose(PauseChoice choice);
    bool IsSoundEnabled() const;
    void ToggleSound();
    void ApplySoundState();

    Deps _deps;
    AcquiredItemsGrid& _grid;
    /// The player has chosen to quit, and the popup waits for the run to end.
    bool _hasQuit = false;
};

} // namespace vg
