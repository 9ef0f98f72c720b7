#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/HeroCell.h"

namespace vg {

class ChunkedGrid;
struct EquipmentSectionShownEvent;
class GameModeSelector;
class GetHeroCardsHandler;
class HeroDataRepo;
class HeroInfoPanel;
class HeroLevelDownConfirmationHandler;
class HeroLevelUpPanel;
class HeroPreview;
class HeroPreviewSelector;
class HeroSkillHolder;
class HeroUnlockConfirmationHandler;
class Router;
class SelectedHeroProvider;
struct HeroUpgradeOffer;

/// The heroes section of the equipment tab: one hero in focus on the stage, above the grid of them all. The focus goes
/// back to the hero that fights whenever the section is shown.
class HeroesScreenController final : public Behaviour {
public:
    struct Deps {
        HeroService& heroes;
        HeroDataRepo& heroData;
        const SelectedHeroProvider& selection;
        const HeroVisualConfig& visuals;
        GameModeSelector& gameMode;
        HeroPreviewSelector& previewHero;
        Router& router;
        Factory<HeroUnlockConfirmationHandler> unlock;
        Factory<HeroLevelDownConfirmationHandler> levelDown;
        Factory<GetHeroCardsHandler> getCards;
        /// The menu's, in front of its tab bar.
        HeroLevelUpPanel& levelUpPanel;
    };
    /// `sectionTabs` make way for the level-up panel.
    HeroesScreenController(Node& node, Deps deps, Node& sectionTabs);

private:
    void OnSectionShown(const EquipmentSectionShownEvent& event);
    void OnDisable() override { CloseLevelUpPanel(); }

    void Focus(std::string heroId, bool animateOpen);
    void Redraw(bool animateOpen);
    void OnHeroDataChanged();
    void BindCell(Node& cell, const HeroCellModel& model);
    void OnHeroAction(std::string heroId, HeroCellAction action);
    void LaunchPreview();

    HeroUpgradeOffer BuildOffer() const;
    void OpenLevelUpPanel();
    void CloseLevelUpPanel();
    void AnswerLevelUp(bool gained);
    void StarUp();
    void ShowUpgrade();
    /// `onNavigate` runs as the popup leaves for a place.
    void ShowGetCards(std::function<void()> onNavigate = {});

    Deps _deps;
    Node& _sectionTabs;
    HeroPreview& _stage;
    ChunkedGrid& _grid;
    HeroInfoPanel& _infoPanel;
    HeroSkillHolder& _skills;
    HeroLevelUpPanel& _levelUpPanel;
    std::string _focusedId;
    /// Whether the focused hero was owned when last drawn, to tell the moment of its unlock.
    bool _wasUnlocked = false;
    Future<> _getCardsFlow;
};

} // namespace vg
