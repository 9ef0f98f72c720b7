#pragma once

#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AcquiredItemsGrid;
class KeyValueSettings;
class Router;

/// The picks of the run, what its two buttons do, and whether it is the first run, which can't be left.
struct PausePopupData {
    /// As the player presses continue; the popup then hides.
    std::function<void()> onContinuePressed;
    /// As the player presses quit; the popup stays up for the run's end to take down.
    std::function<void()> onQuitPressed;
    std::vector<AcquiredEntryViewData> entries;
    bool isTutorial = false;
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

    void OnBackPressed() override { Continue(); }

private:
    void OnShow(const PausePopupData& data) override;
    void OnHide() override;
    void Continue();
    void Quit();
    bool IsSoundEnabled() const;
    void ToggleSound();
    void ApplySoundState();

    Deps _deps;
    AcquiredItemsGrid& _grid;
    /// The player has chosen to quit, and the popup waits for the run to end.
    bool _hasQuit = false;
};

} // namespace vg
