#pragma once

#include "base/Lifetime.h"
#include "base/container/Handler.h"
#include "liveops/diceboard/ZadireduBoardService.h"

namespace vg {

class PopupLoader;
class ZadireduBoardDataRepo;
class ZadireduJailPopup;

/// The jail's escape attempts: one tap on the popup's roll button plays every attempt left, each shown in turn, and
/// the answer is the decisive throw, or the empty result when the popup is closed.
class ZadireduJailHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduBoardService& service;
        ZadireduBoardDataRepo& data;
    };
    explicit ZadireduJailHandler(Deps deps) : _deps(deps) {}

    Task<JailDiceResult> Show();
    /// The popup's roll callback.
    Task<> HandleRoll(Handle<ZadireduJailPopup> popup, TaskSource<JailDiceResult> done);

private:
    Deps _deps;
};

} // namespace vg
