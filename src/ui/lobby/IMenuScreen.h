#pragma once

#include "base/container/Scope.h"
#include "core/messages/MenuMessages.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace vg {

/// The screen behind one of the footer's tabs. A tab that has none isn't shown.
class IMenuScreen {
public:
    /// Whether the tab wears its red dot. Asked every frame.
    /// Empty for a screen that lights the dot itself.
    using Notification = std::function<bool()>;

    virtual ~IMenuScreen() = default;
    virtual MainMenuTab Tab() const = 0;
    /// Called once the saves and the configuration are final. `area` is the room between header and footer. It is
    /// hidden by its canvas, so the screen runs on while another tab is up: ask `IsShown` before doing real work.
    virtual Notification Build(Node& area) const = 0;
};

/// A screen that is a prefab with a `Controller` on its root, which answers `HasAnyNotification()`, or says
/// `static constexpr bool LightsItsOwnTabDot = true` when it lights the tab's dot itself.
template <class Controller> class PrefabMenuScreen final : public IMenuScreen {
public:
    PrefabMenuScreen(MainMenuTab tab, std::string prefab) : _tab(tab), _prefab(std::move(prefab)) {}

    MainMenuTab Tab() const override { return _tab; }
    Notification Build(Node& area) const override {
        Controller& controller = area.Instantiate(_prefab).template Add<Controller>();
        if constexpr (requires { requires Controller::LightsItsOwnTabDot; })
            return {};
        else
            return [&controller] { return controller.HasAnyNotification(); };
    }

private:
    MainMenuTab _tab;
    std::string _prefab;
};

/// `AddMenuScreen<ShopController>(scope, MainMenuTab::Shop, "shop/shop")`, in the root scope.
template <class Controller> void AddMenuScreen(Scope& scope, MainMenuTab tab, std::string prefab) {
    scope.Add<PrefabMenuScreen<Controller>>(tab, std::move(prefab)).template As<IMenuScreen>();
}

} // namespace vg
