#pragma once

#include "base/container/Handler.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/levelups/modal/ModalAction.h"

namespace vg {

class AcquisitionLog;
class ItemPoolManager;
class ItemSelectionPopup;
class PopupLoader;
class Router;
struct SheetDatabase;

/// One choice of an item out of three, with its rerolls. The queue keeps it for the choices after, so that a level-up
/// makes nothing.
class CardSelectionAction final : public ModalAction {
public:
    struct Deps {
        const ModalGround& ground;
        PopupLoader& popups;
        ItemPoolManager& pool;
        Lazy<IReroll> reroll;
        const AcquisitionLog& log;
        const SheetDatabase& tables;
        Router& router;
    };
    explicit CardSelectionAction(Deps deps);

    /// Sets up the next choice, once the last is complete. Without a `forcedQuality`, one is rolled.
    void Prepare(std::string_view forcedQuality, bool rerollEnabled, int priority);

private:
    Task<> Run() override;
    void LogFailure(const std::exception& error) const override;
    ItemOffer RollItems() const;
    void Deal(ItemOffer items);
    void RefreshRerolls() const;

    void OnCardPressed(int index);
    void OnRerollPressed();
    Task<> OnAdRerollPressed();
    Task<> OnViewItemsPressed();
    /// Stops the countdown while the choice shows something over the cards; letting go gives the player the time
    /// they get after stepping in.
    void SetAutoSelectHold(bool held);

    Deps _deps;
    std::string _forcedQuality;
    bool _rerollEnabled = false;
    ItemSelectionPopup* _popup = nullptr;
    ItemOffer _items;
    const Item* _picked = nullptr;
    int _rerollsUsed = 0;
    int _rerollsAvailable = 0;
    bool _adRerollBusy = false;
    bool _autoSelectHeld = false;
    Guard _autoSelectHold;
};

} // namespace vg
