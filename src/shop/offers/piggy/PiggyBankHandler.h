#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class PiggyBankPopup;
class PiggyBankService;
class PopupLoader;
struct PiggyBankPopupData;

/// One visit to the piggy bank, from its badge or its last chance. Closing it in the last chance empties the bank.
class PiggyBankHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PiggyBankService& bank;
        Factory<BasicRewardHandler> rewards;
    };
    explicit PiggyBankHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed. The gems of a break are shown after that, by the handler alone.
    Task<> Execute();

private:
    PiggyBankPopupData BuildData();
    Task<> HandleBreak();
    void HandleTimerExpired();

    Deps _deps;
    PiggyBankPopup* _popup = nullptr;
};

} // namespace vg
