#pragma once

#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "engine/tween/Tween.h"
#include "ui/popups/PopupBase.h"

namespace vg {

class AcquiredItemsGrid;
class AcquisitionLog;
class PopupLoader;

/// The picks of the run, as the list shows them.
struct ObtainedItemsPopupData {
    std::vector<AcquiredEntryViewData> entries;
};

/// Lists what the hero has gained in this run.
class ObtainedItemsPopup final : public PopupBase<ObtainedItemsPopupData> {
public:
    explicit ObtainedItemsPopup(Node& node);

    void OnClosePressed() override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow(const ObtainedItemsPopupData& data) override;

    AcquiredItemsGrid& _grid;
    Tween _promptFade;
};

/// Shows the list as it stands now, until the player closes it.
Task<bool> ShowObtainedItems(PopupLoader& popups, const AcquisitionLog& log, const SheetDatabase& tables);

} // namespace vg
