#pragma once

#include "base/container/Handler.h"

#include <string>

namespace vg {

class ITimestampProvider;
class PlayerNameChangePopup;
class PopupLoader;
class ProfileAnalytics;
class ProfileService;
class Router;

/// One opening of the name-change popup. It stays open for another try until a name is accepted.
class PlayerNameChangeHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ProfileService& profile;
        ProfileAnalytics& analytics;
        Router& router;
        ITimestampProvider& clock;
    };
    explicit PlayerNameChangeHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    Task<> HandleConfirm(std::string newName);

    Deps _deps;
    PlayerNameChangePopup* _popup = nullptr;
};

} // namespace vg
