/*
 * Runs the heroes section around one focused hero, whose id nearly every action reads. Showing the
 * section or tapping a cell goes through Focus, which presents the hero on the stage and then
 * redraws the grid, stars, info and skills. Changes to the hero data come back through
 * OnHeroDataChanged and redraw the same views without presenting the hero again. The level-up
 * panel only reports taps: this class makes the purchase, then hands the panel a fresh offer or
 * says why nothing was bought.
 */
#include "meta/screens/heroes/HeroesScreenController.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/visuals/HeroVisualConfig.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/loadout/HeroDataRepo.h"
#include "engine/ui/Button.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/screens/heroes/GetHeroCardsHandler.h"
#include "meta/screens/heroes/HeroConfirmationHandlers.h"
#include "meta/screens/heroes/HeroInfoPanel.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "meta/screens/heroes/HeroLevelUpPanel.h"
#include "meta/screens/heroes/HeroSkillHolder.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/services/heroes/SelectedHeroProvider.h"

namespace vg {

HeroesScreenController::HeroesScreenController(Node& node, Deps deps, Node& sectionTabs)
    : Behaviour(node),
      _deps(deps),
      _sectionTabs(sectionTabs),
      _stage(Find("heroStage").Add<HeroPreview>()),
      _grid(Find("heroGrid").Add<ChunkedGrid>()),
      _infoPanel(Find("infoPanel").Add<HeroInfoPanel>()),
      _skills(Find("skillHolder").Add<HeroSkillHolder>()),
      _levelUpPanel(deps.levelUpPanel) {
    _levelUpPanel.MeasureAgainst(Find("heroGrid"));
    Listen(_deps.heroData.OnDataChanged, this, &HeroesScreenController::OnHeroDataChanged);
    // The panel is passed in rather than found under this node, so it has to be closed explicitly
    // when the menu moves elsewhere.
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(this, &HeroesScreenController::CloseLevelUpPanel));
    Keep(_deps.router.Subscribe<NavigateToTabCommand>(this, &HeroesScreenController::CloseLevelUpPanel));
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>(this, &HeroesScreenController::OnSectionShown));

    // Reads the focus at the time of the tap, so the listener needs no rewiring when another hero
    // is focused.
    Listen(Find<Button>("levelDownButton").OnClick, [this] { _deps.levelDown.Execute(_focusedId); });
    Listen(Find<Button>("previewButton").OnClick, this, &HeroesScreenController::LaunchPreview);
    Listen(Find<Button>("getCardsButton").OnClick, [this] { ShowGetCards(); });

    Listen(_levelUpPanel.LevelUpClicked, [this] { AnswerLevelUp(_deps.heroes.LevelUp(_focusedId)); });
    // LevelUpToMax returns a number, and zero counts as a failure, answered with the same message
    // as a single level that wasn't gained.
    Listen(_levelUpPanel.MaxLevelUpClicked, [this] { AnswerLevelUp(_deps.heroes.LevelUpToMax(_focusedId) > 0); });
    Listen(_levelUpPanel.StarUpClicked, this, &HeroesScreenController::StarUp);
    Listen(_levelUpPanel.CloseClicked, this, &HeroesScreenController::CloseLevelUpPanel);
}

void HeroesScreenController::OnSectionShown(const EquipmentSectionShownEvent& event) {
    // Out of sight, the hero on the stage stops where it is; each showing starts again from the hero who goes into
    // battle.
    if (event.Section != EquipmentSection::Heroes) return _stage.EndSequence();
    Focus(_deps.selection.GetSelectedOrDefaultHeroId(), false);
    _grid.ScrollToTop();
}

void HeroesScreenController::Focus(std::string heroId, bool animateOpen) {
    _focusedId = std::move(heroId);
    // Taken afresh with each focus, so that moving from a locked hero to an owned one isn't
    // mistaken for an unlock.
    _wasUnlocked = _deps.heroes.IsUnlocked(_focusedId);
    _stage.Present(_focusedId);
    Redraw(animateOpen);
}

// Leaves the stage alone, so that a change of data doesn't restart the hero's pose; Focus and
// OnHeroDataChanged direct the stage themselves.
void HeroesScreenController::Redraw(bool animateOpen) {
    const HeroService& heroes = _deps.heroes;
    // Every refill goes back to the top.
    _grid.Show({ChunkedGrid::GroupOf(BuildHeroCells(heroes, _focusedId, animateOpen),
                                     [this](Node& cell, const HeroCellModel& model) { BindCell(cell, model); })});
    Find("levelDownButton").SetActive(heroes.CanLevelDown(_focusedId));
    ShowHeroStars(Find("starHolder"), heroes.GetHeroStars(_focusedId));
    _infoPanel.Refresh(heroes.GetDisplayInfo(_focusedId));
    _skills.Refresh(_focusedId, heroes.GetStarPerks(_focusedId));
    // An open panel holds a copy of its offer, which would go on showing old prices and perks
    // after a change.
    if (_levelUpPanel.IsOpen()) _levelUpPanel.Refresh(BuildOffer());
}

void HeroesScreenController::OnHeroDataChanged() {
    // Changes that arrive while this isn't running are dropped; the next showing of the section
    // calls Focus, which reads everything again.
    if (!IsRunning()) return;
    if (!_wasUnlocked && _deps.heroes.IsUnlocked(_focusedId)) {
        // Set before the redraw so that the unlock plays once, however many data changes follow.
        _wasUnlocked = true;
        _stage.PlayUnlock();
    }
    Redraw(false);
}

void HeroesScreenController::BindCell(Node& cell, const HeroCellModel& model) {
    // A cell can be bound more than once. Listening only when its HeroCell is first added keeps
    // one tap from being handled several times.
    if (!cell.TryGet<HeroCell>())
        Listen(cell.Add<HeroCell>().OnActionClicked, this, &HeroesScreenController::OnHeroAction);
    cell.Get<HeroCell>().UpdateView(model);
}

void HeroesScreenController::OnHeroAction(std::string heroId, HeroCellAction action) {
    switch (action) {
    case HeroCellAction::Focus: Focus(std::move(heroId), true); break;
    case HeroCellAction::Use: _deps.heroes.TrySelect(heroId); break;
    case HeroCellAction::LevelUp: OpenLevelUpPanel(); break;
    case HeroCellAction::Unlock:
        // A hero that can't be unlocked yet leads to the places that give cards instead of to the
        // confirmation.
        if (_deps.heroes.CanUnlock(heroId))
            _deps.unlock.Execute(std::move(heroId));
        else
            ShowGetCards();
        break;
    }
}

void HeroesScreenController::LaunchPreview() {
    // The mode and the hero are set before the transition is published, so both are in place when
    // anything reacts to it.
    _deps.gameMode.SetGameMode(GameModeType::HeroPreview);
    _deps.previewHero.SetHero(_focusedId);
    GameLogger::Log("HEROES", "[HeroPreview] Launching preview for {0}", _focusedId);
    _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
}

HeroUpgradeOffer HeroesScreenController::BuildOffer() const {
    const HeroService& heroes = _deps.heroes;
    // Gathers a snapshot for the focused hero. Levels are paid in scrolls and stars in the hero's
    // own shards, so each price carries its own owned amount and icon.
    return {.levelPerks = heroes.GetLevelPerks(_focusedId),
            .level = {heroes.GetDisplayInfo(_focusedId).levelUpCost, heroes.GetHeroScrolls(), _deps.visuals.scrollIcon},
            .starPerks = heroes.GetStarPerks(_focusedId),
            .star = {heroes.GetStarUpgradeCost(_focusedId), heroes.GetShardAmount(_focusedId),
                     std::string(_deps.visuals.GetShardIcon(_focusedId))}};
}

void HeroesScreenController::OpenLevelUpPanel() {
    _levelUpPanel.Open(BuildOffer());
    // The section tabs stay hidden while the panel is open, so whatever closes it must go through
    // CloseLevelUpPanel to bring them back.
    _sectionTabs.SetActive(false);
}

void HeroesScreenController::CloseLevelUpPanel() {
    // Several routes lead here, among them OnDisable and the router's commands, often with the
    // panel already closed; then the tabs are left as they are.
    if (!_levelUpPanel.IsOpen()) return;
    _levelUpPanel.Close();
    _sectionTabs.SetActive(true);
}

void HeroesScreenController::AnswerLevelUp(bool gained) {
    if (gained) return ShowUpgrade();
    // Tells the two failures apart after the attempt: at level 10 of 10 the message is the
    // maximum, at level 9 it is the missing XP.
    const bool maxed = _deps.heroes.GetHeroLevel(_focusedId) >= _deps.heroes.GetMaxLevel();
    _deps.router.Publish(
        ShowGlobalInfoCommand{Loc::Get(maxed ? "Heroes/AlreadyAtMaxLevel" : "Heroes/NotEnoughHeroXP")});
}

void HeroesScreenController::StarUp() {
    // A failed attempt that still has a cost opens the popup of card sources; one without a cost
    // means that there are no more stars to buy.
    if (_deps.heroes.TryUpgradeStar(_focusedId))
        ShowUpgrade();
    else if (_deps.heroes.GetStarUpgradeCost(_focusedId))
        // Leaving for a place that pays shards leaves the star-up panel behind too.
        ShowGetCards(Bind(this, &HeroesScreenController::CloseLevelUpPanel));
    else
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Heroes/AlreadyAtMaxStars")});
}

void HeroesScreenController::ShowUpgrade() {
    _infoPanel.PlayLevelUpShine();
    _levelUpPanel.Refresh(BuildOffer());
}

// While an earlier request is pending a new one is dropped, along with its onNavigate.
void HeroesScreenController::ShowGetCards(std::function<void()> onNavigate) {
    // A held star-up button goes on asking while the popup is up.
    if (!_getCardsFlow.IsPending()) _getCardsFlow = _deps.getCards.Execute(_focusedId, std::move(onNavigate));
}

} // namespace vg
