#include "pvp/arena_ui/PvpArenaTicketPurchasePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "pvp/arena_ui/ArenaPopupKit.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

PvpArenaTicketPurchasePopup::PvpArenaTicketPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("buyButton", [this] { Invoke(Data().onBuy); });
    OnTap("adButton", [this] { Invoke(Data().onWatchAd); });
}

void PvpArenaTicketPurchasePopup::OnShow(const PvpArenaTicketPurchaseData& data) {
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    Find<Label>("priceText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> x{0}", data.price));
    Find<Label>("gemChancesText").SetText(Loc::Format("Common/ChancesToday", data.gemChances));
    Find<Label>("adChancesText").SetText(Loc::Format("Common/ChancesToday", data.adChances));
    // Used up, the purchase stays pressable to say why nothing comes of a tap; the day's advert is simply gone.
    SetButtonSkin(Find("buyButton"), data.gemChances >= 1 ? ButtonColorPreset::Green : ButtonColorPreset::Gray);
    Find("adColumn").SetActive(data.adChances > 0);
}

} // namespace vg
