/*
 * Keeps what a meeting must remember while it waits for the player: Run fills the pairs and loads
 * the popup, a tap on a card sets the taken pair, and Run reads it on resuming.
 */
#pragma once

#include "battle/context/IGameplayAnalytics.h"
#include "battle/levelups/modal/ModalAction.h"

namespace vg {

class AcquisitionLog;
class BargainPoolManager;
class BargainPopup;
class BargainService;
class BaseWaveGameMode;
class IFTUEService;
class PopupLoader;
struct SheetDatabase;

/// One meeting with the bargainer. When no offer can be drawn, the player never notices it.
class BargainSelectionAction final : public ModalAction {
public:
    struct Deps {
        // Held by reference, so these must outlive the action.
        const ModalGround& ground;
        PopupLoader& popups;
        const BargainService& bargains;
        BargainPoolManager& pool;
        AcquisitionLog& log;
        const BaseWaveGameMode& mode;
        const SheetDatabase& tables;
        IGameplayAnalytics& analytics;
        IFTUEService& tutorial;
    };
    BargainSelectionAction(Deps deps, int priority)
        : ModalAction(deps.ground, PauseReason::Bargain, priority), _deps(deps) {}

private:
    Task<> Run() override;
    void LogFailure(const std::exception& error) const override;
    std::vector<BargainPair> DrawPairs() const;
    void Accept(const BargainPair& pair);
    Task<> OnViewItemsClicked();

    Deps _deps;
    // Null until Run has loaded it; OnViewItemsClicked relies on it being set.
    BargainPopup* _popup = nullptr;
    std::vector<BargainPair> _pairs;
    // Empty when the offer was declined or the popup was hidden without an answer.
    std::optional<BargainPair> _taken;
};

} // namespace vg
