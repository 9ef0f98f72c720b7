#pragma once

namespace vg {

enum class ChallengeType;

/// The footer's tabs, left to right.
enum class MainMenuTab { Shop, Equipment, Battle, Trial, Evolution };

/// Goes to a tab, or says when it unlocks.
struct NavigateToTabCommand {
    MainMenuTab tab = MainMenuTab::Battle;
};

/// Goes to where that kind of quest is advanced.
struct NavigateFromChallengeTypeCommand {
    ChallengeType challengeType{};
};

/// Published when the menu opens, and after every change of tab.
struct FooterTabChangedEvent {
    MainMenuTab tab = MainMenuTab::Battle;
};

/// A patrol claim has been paid and its rewards shown. The patrol's tour waits for it.
struct PatrolRewardClaimedCommand {};
/// The patrol's popup has opened: the scene behind it plays its entrance.
struct PlayPatrolAnimationCommand {};

/// Keep the evolution track still while the tutorial points at it.
struct DisableScrollCommand {};
struct EnableScrollCommand {};

/// The same for the list of gear.
struct DisableEquipmentScrollCommand {};
struct EnableEquipmentScrollCommand {};

} // namespace vg
