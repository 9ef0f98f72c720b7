#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class PiggyBankHandler;
class PiggyBankService;

/// The piggy bank in the lobby: it shows once the bank is open, with the time left to break a full one.
class PiggyBankBadge final : public ILobbyBadge {
public:
    struct Deps {
        PiggyBankService& bank;
        Factory<PiggyBankHandler> popup;
    };
    explicit PiggyBankBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/piggy_bank"; }
    std::string_view Caption() const override;
    Task<> Open() override;
    void Attach(Node& node) override;

private:
    Deps _deps;
    mutable BadgeCountdown _countdown;
};

} // namespace vg
