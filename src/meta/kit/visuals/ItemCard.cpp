#include "meta/kit/visuals/ItemCard.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

void ItemCard::Show(const ItemFace& face) {
    SetPicture("cardBackground", face.background);
    SetPicture("cardIcon", face.icon);
    SetPicture("cardTier", face.tierIcon);
    SetPicture("cardBadge", face.symbol.empty() ? "" : face.tag);
    SetPicture("cardSymbol", face.symbol);
    SetPicture("cardPlus", face.plusLevel > 0 ? face.tag : "");
    Find<Label>("cardPlus").SetText(std::to_string(face.plusLevel));
    SetCaption({});
}

void ItemCard::SetLevel(int level) { SetCaption(Loc::Format("Rewards/CardLevel", level)); }
void ItemCard::SetAmount(int amount) { SetCaption("x " + NumberFormatter::ToCompact(amount)); }

void ItemCard::SetPicture(std::string_view node, std::string_view sprite) {
    Image& image = Find<Image>(node);
    image.SetSprite(sprite);
    image.GetNode().SetActive(!sprite.empty());
}

void ItemCard::SetCaption(std::string_view text) { Find<Label>("cardCaption").SetText(text); }

} // namespace vg
