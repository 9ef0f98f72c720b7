/*
 * Writes a price's text and icon onto a button, switching the icon's node off when there is none.
 */
#include "shop/screen/PriceTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

void ShowPrice(Node& button, const PriceTag& price) {
    Image& icon = button.Find<Image>("currencyIcon");
    icon.SetSprite(price.icon);
    icon.GetNode().SetActive(!price.icon.empty());
    button.Find<Label>("priceText").SetText(price.text);
}

} // namespace vg
