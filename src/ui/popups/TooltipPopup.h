#pragma once

#include "ui/popups/PopupBase.h"

namespace vg {

/// The spot that the bubble is shown over, kept inside the screen.
struct TooltipPopupData {
    /// What the bubble points at, on the screen.
    Vec2 worldPosition;
};

/// A bubble of help over the lobby button that opened it, with the words of its layout. A tap anywhere closes it.
class TooltipPopup final : public PopupBase<TooltipPopupData> {
public:
    using PopupBase::PopupBase;

    void OnClosePressed() override;

private:
    void OnShow(const TooltipPopupData& data) override;
};

} // namespace vg
