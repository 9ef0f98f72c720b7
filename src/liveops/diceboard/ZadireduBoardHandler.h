#pragma once

#include "base/container/Handler.h"
#include "liveops/diceboard/ZadireduCellViewStateFactory.h"
#include "liveops/diceboard/ZadireduPopup.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/events/EventTaskPopup.h"

#include <memory>
#include <vector>

namespace vg {

class BasicRewardHandler;
class HeroService;
class MagicDiceRollHandler;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class Router;
class ZadireduBoardAnalytics;
class ZadireduBoardDataRepo;
class ZadireduBoardService;
class ZadireduCellView;
class ZadireduDicePurchaseHandler;
class ZadireduJailHandler;
class ZadireduLiveopsService;
class ZadireduMilestoneService;
class ZadireduQuestService;
class ZadireduSideFlows;
struct DiceRollResult;
struct ZadireduCellSpriteSo;
struct ZadireduThemeRegistrySo;

/// One visit to the dice board: it lays the board out, plays each roll on it, and runs the purchases, the jail, the
/// tasks and the milestones from its popup. The rules have paid before anything is shown, so a roll that the end of
/// the event or a close cuts short loses nothing.
class ZadireduBoardHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduLiveopsService& feature;
        ZadireduBoardService& board;
        ZadireduBoardDataRepo& data;
        ZadireduMilestoneService& milestones;
        ZadireduQuestService& quests;
        RewardDisplayService& display;
        const RewardFactory& rewardFactory;
        const HeroService& heroes;
        Factory<BasicRewardHandler> rewards;
        ZadireduBoardAnalytics& boardAnalytics;
        const ZadireduThemeRegistrySo& themes;
        const ZadireduCellSpriteSo& cells;
        Router& router;
        Factory<ZadireduSideFlows> side;
        Factory<ZadireduJailHandler> jail;
        Factory<MagicDiceRollHandler> magicDice;
        Factory<ZadireduDicePurchaseHandler> purchase;
    };
    explicit ZadireduBoardHandler(Deps deps);
    ~ZadireduBoardHandler() override;

    Task<> Execute();

    /// What the board shows, one record a cell in layout order.
    std::vector<EventBoardCell> BuildCells() const;

private:
    ZadireduPopupData BuildPopupData();
    void RefreshPanels();
    void HandleDataChanged();
    void RefreshCounters();
    void RefreshMilestones();
    Task<> HandleRoll();
    Task<> HandleMagicRoll();
    /// The buy button: refused while a roll or the jail's throws play.
    Task<> HandleBuy();
    /// Offers dice or magic dice for gems, and shows what was bought.
    Task<> BuyDice(bool magic);
    Task<> HandleInfo();
    Task<> HandleFragments(Vec2 at);
    Task<> HandleMilestone(int stepIndex);
    void HandleCell(CellPosition position, Vec2 screen);
    /// Lays the board's cells out afresh, each knowing its place on the path.
    void BuildBoard();
    /// Only a fragment cell shows it.
    void ShowFragmentCollectedIndicator(CellPosition position);
    ZadireduCellView* CellView(CellPosition position) const;
    /// `potBefore` is what the start cell held before the roll.
    Task<> PlayRoll(DiceRollResult result, int potBefore, int visit);
    Task<> PlayRollSteps(DiceRollResult result, int potBefore, int visit);
    Task<> PlayDie(int steps, int visit);
    /// The token passes Start: the start cell counts its new pot up while the other cells turn over to the new lap.
    Task<> PlayStartPass(CellPosition start, int pot, int visit);
    /// The throws of a jail that the token already stands in.
    Task<> ResumeJail(int visit);
    /// The jail's throws, then the dice that doubles won.
    Task<> PlayJail(int visit);
    void OnEventEnded();
    void CloseSidePopups();
    /// Ends the visit, once: from the popup's close, or at once from a jump to the shop.
    void HandleClosed();

    Deps _deps;
    std::shared_ptr<ZadireduJailHandler> _jail;
    std::shared_ptr<MagicDiceRollHandler> _magicDice;
    std::shared_ptr<ZadireduDicePurchaseHandler> _purchase;
    std::unique_ptr<ZadireduSideFlows> _side;
    ZadireduCellViewStateFactory _states;
    ZadireduPopup* _popup = nullptr;
    /// Where the token stands on the board that is shown.
    CellPosition _tokenCell = {};
    std::vector<Popup*> _sidePopups;
    /// Counts the visits' ends, so that a roll that is still playing can tell it has lost its board.
    int _visit = 0;
    bool _rolling = false;
    /// The points that the milestones were last shown for.
    int _lastKnownDisplayPoints = 0;
    /// What the visit listens to, dropped as it ends.
    Subscriptions _visitSubscriptions;
    TaskSource<> _closed;
};

} // namespace vg
