#pragma once

#include "base/tasks/Task.h"
#include "core/messages/MenuMessages.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>
#include <optional>

namespace vg {

class FtueTriggerService;
class Router;

/// The bar of tabs. It owns which one is current, refuses those that are locked, and follows the commands that send
/// the player somewhere.
class FooterController final : public Behaviour {
public:
    struct Deps {
        FtueTriggerService& unlocks;
        Router& router;
    };
    FooterController(Node& node, Deps deps);

    /// Only the battle tab is there from the start. Without `hasNotification` the tab's screen lights its dot itself.
    void AddTab(MainMenuTab tab, std::function<bool()> hasNotification);

private:
    struct FooterTab {
        Node* node = nullptr;
        Node* icon = nullptr;
        Node* lock = nullptr;
        Node* dot = nullptr;
        std::function<bool()> hasNotification;
    };

    void OnStart() override;
    void OnUpdate() override;

    /// The lock look of every tab: its icon or its lock, and no badge while locked.
    void RefreshTabLockStates();
    void OnTabClicked(MainMenuTab tab, bool animated);
    void ShowUnlockMessage(int unlockLevel);
    void SetTabState(MainMenuTab tab, bool isSelected);
    void SelectTab(MainMenuTab tab, bool animated);
    void HandleNavigateFromChallengeType(const NavigateFromChallengeTypeCommand& command);
    /// None unless the tab is locked.
    std::optional<int> TryGetTabUnlockLevel(MainMenuTab tab) const;
    Task<> PlaceHighlightOnceLaidOut();
    /// Waits a frame, so that the new screen's layout is in place first.
    Task<> MoveHighlightAfterLayout(bool animated);
    void MoveHighlightBackground(bool animated);
    /// `place` counts the tabs that are there, from the left.
    void PlaceHighlight(float place);
    FooterTab& TabOf(MainMenuTab tab) { return _tabs[static_cast<std::size_t>(tab)]; }

    Deps _deps;
    std::array<FooterTab, 5> _tabs;
    MainMenuTab _currentTab = MainMenuTab::Battle;
    Node& _highlightBackground = Find("highlightBackground");
    float _highlightPlace = 0;
    Tween _highlightMove;
};

} // namespace vg
