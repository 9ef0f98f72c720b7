#pragma once

#include "base/container/Handler.h"
#include "battle/levelups/ModalAction.h"
#include "config/tables/ItemRows.h"

namespace vg {

class AcquisitionLog;
class IReroll;
class ItemPoolManager;
class ItemSelectionPopup;
class PopupLoader;
class Router;
struct SheetDatabase;

/// One choice of an item out of three, with its rerolls.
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
    /// Without a `forcedQuality`, one is rolled.
    CardSelectionAction(Deps deps, std::string forcedQuality, bool rerollEnabled, int priority);

private:
    Task<> Run() override;
    std::vector<Item> RollItems() const;
    void Deal(std::vector<Item> items);
    void RefreshRerolls() const;

    void OnCardPressed(int index);
    void OnRerollPressed();
    Task<> OnAdRerollPressed();
    Task<> OnViewItemsPressed();

    Deps _deps;
    std::string _forcedQuality;
    bool _rerollEnabled;
    ItemSelectionPopup* _popup = nullptr;
    std::vector<Item> _items;
    std::optional<std::string> _pickedId;
    int _rerollsUsed = 0;
    int _rerollsAvailable = 0;
    bool _adRerollBusy = false;
};

} // namespace vg
