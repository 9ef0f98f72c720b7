#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class FtueTriggerService;
class ITimestampProvider;
class LobbyFeatureVisibility;
class PatrolDataRepo;
class PatrolHandler;
class PatrolQuickEarningService;
class PatrolService;
class Router;

/// The lobby's way to the idle patrol. Its dot shows a full hour waiting, or a quick earning not yet looked at today.
class PatrolBadge final : public ILobbyBadge {
public:
    struct Deps {
        PatrolService& patrol;
        PatrolQuickEarningService& quickEarning;
        const PatrolDataRepo& data;
        const FtueTriggerService& triggers;
        const LobbyFeatureVisibility& features;
        ITimestampProvider& clock;
        Router& router;
        Factory<PatrolHandler> popup;
    };
    explicit PatrolBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/patrol"; }
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
};

} // namespace vg
