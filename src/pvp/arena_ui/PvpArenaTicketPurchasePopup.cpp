#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

namespace vg {

PvpArenaTicketPurchasePopup::PvpArenaTicketPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("buyButton", [this] { Invoke(Data().onBuy); });
    OnTap("adButton", [this] { Invoke(Data().onWatchAd); });
}

void PvpArenaTicketPurchasePopup::OnShow(const PvpArenaTicketPurchaseData& data) {
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    Find<Label>("priceText").SetText(std::to_string(data.price));
    // Both stay pressable when used up, to say why nothing comes of a tap.
    Find<Label>("gemChancesText").SetText(Loc::Format("Common/ChancesToday", data.gemChances));
    Find<Label>("adChancesText").SetText(Loc::Format("Common/ChancesToday", data.adChances));
    Find<Button>("buyButton").SetGreyed(data.gemChances <= 0);
    Find<Button>("adButton").SetGreyed(data.adChances <= 0);
}

} // namespace vg
