#include "meta/kit/visuals/ItemCard.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {
namespace {

/// How far down the corner's level goes, as a share of the card, to clear the plus level.
constexpr float BelowPlusLevel = 0.24f;

} // namespace

void ItemCard::Show(const ItemFace& face) {
    SetPicture("cardBackground", face.background);
    SetPicture("cardCase", face.caseIcon);
    SetPicture("cardFrame", face.frame);
    SetPicture("cardIcon", face.icon);
    SetPicture("cardTier", face.tierIcon);
    SetPicture("cardBadge", face.symbol.empty() ? "" : face.badge);
    SetPicture("cardSymbol", face.symbol);
    SetPicture("cardPlus", face.plusLevel > 0 ? face.tag : "");
    Find<Label>("cardPlus").SetText(std::to_string(face.plusLevel));
    SetCaption({});
    Find("topRightLevelText").SetActive(false);
}

void ItemCard::SetLevel(int level) { SetCaption(Loc::Format("Common/Lvl", level)); }
void ItemCard::SetAmount(int amount) { SetCaption("x " + NumberFormatter::ToCompact(amount)); }

void ItemCard::ShowTopRightLevel(int level) { ShowTopRightLevel(Loc::Format("Common/Lvl", level)); }

void ItemCard::ShowTopRightLevel(std::string_view words) {
    auto& text = Find<Label>("topRightLevelText");
    text.SetText(words);
    // The plus level holds the very corner; the level then sits just under it.
    const float drop = Find("cardPlus").IsActiveSelf() ? BelowPlusLevel : 0;
    text.GetNode().SetAnchors({0.04f, 0.78f - drop}, {0.96f, 0.98f - drop});
    text.GetNode().SetActive(true);
}

void ItemCard::SetPicture(std::string_view node, std::string_view sprite) {
    Image& image = Find<Image>(node);
    image.SetSprite(sprite);
    image.GetNode().SetActive(!sprite.empty());
}

void ItemCard::SetCaption(std::string_view text) { Find<Label>("cardCaption").SetText(text); }

} // namespace vg
