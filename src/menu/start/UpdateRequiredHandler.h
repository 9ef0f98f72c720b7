#pragma once

#include "base/container/Handler.h"

namespace vg {

class IDesktop;
class PopupLoader;
class UpdateCheckService;
struct ConfirmationPopupData;

/// Tells the player of a newer build, before the menu opens. A required update keeps the notice up for good.
class UpdateRequiredHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        UpdateCheckService& updateCheck;
        IDesktop& desktop;
    };
    explicit UpdateRequiredHandler(Deps deps) : _deps(deps) {}

    /// The notice is drawn at `sortOrder`, which must put it in front of the splash cover.
    Task<> Execute(int sortOrder);

private:
    ConfirmationPopupData BuildNotice(bool required);

    Deps _deps;
};

} // namespace vg
