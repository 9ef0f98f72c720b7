#pragma once

#include "battle/context/IPausePopupHandler.h"

namespace vg {

class PopupLoader;

/// Loads the pause menu and shows it with the run's picks and the caller's two ways on.
class PausePopupHandler final : public IPausePopupHandler {
public:
    struct Deps {
        PopupLoader& popups;
    };
    explicit PausePopupHandler(Deps deps) : _deps(deps) {}

    Task<> Show(std::vector<AcquiredEntryViewData> entries, std::function<void()> onContinuePressed,
                std::function<void()> onQuitPressed, bool isTutorial) override;

private:
    Deps _deps;
};

} // namespace vg
