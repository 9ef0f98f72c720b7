#include "battle/levelups/acquired/AcquiredItemsGrid.h"

#include "combat/items/ItemGrants.h"
#include "config/visuals/ItemVisuals.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/GridWell.h"

namespace vg {

namespace {

constexpr float DetailSeconds = 0.1f;

} // namespace

void PauseMenuItemCell::UpdateView(std::string_view icon, std::string_view quality, int count) {
    const ItemRarityVisuals* visuals = Service<ItemRarityConfigSo>().GetRarityVisuals(ParseItemRarity(quality));
    Find<Image>("itemFrame").SetSprite(visuals ? visuals->itemFrame : SpriteName());
    Find<Image>("icon").SetSprite(icon);
    Find<Label>("amountText").SetText(count > 1 ? "x" + std::to_string(count) : "");
}

ItemDetailView::ItemDetailView(Node& node) : ItemCardFace(node) {
    Listen(_container.Get<Button>().OnClick, this, &ItemDetailView::Hide);
    Listen(Find<Button>("cardCloseButton").OnClick, this, &ItemDetailView::Hide);
}

void ItemDetailView::Show(const ItemCardText& text, Vec2 itemPosition) {
    GetNode().SetActive(true);
    ShowCard(text, ParseItemRarity(text.quality));
    // The card is nearly as wide as the screen, so it only follows the tile up and down.
    _container.SetWorldPosition({_container.WorldPosition().x, itemPosition.y});

    Tweens::Stop(_container);
    _container.SetScale(0);
    _container.SetAlpha(0);
    Tweens::Scale(_container, 1.f, DetailSeconds)
        .Eased(Ease::OutBack)
        .With(Tweens::Fade(_container, 1, DetailSeconds))
        .Unscaled();
}

void ItemDetailView::Hide() {
    Tweens::Stop(_container);
    Tweens::Scale(_container, 0.f, DetailSeconds)
        .Eased(Ease::InBack)
        .With(Tweens::Fade(_container, 0, DetailSeconds))
        .Unscaled()
        .OnComplete([this] { GetNode().SetActive(false); });
}

void AcquiredItemsGrid::Fill(std::span<const AcquiredEntryViewData> entries) {
    // A card left open the last time goes as it would on a tap.
    if (_detail.GetNode().IsActiveSelf()) _detail.Hide();
    Clear();
    for (const AcquiredEntryViewData& entry : entries) AddCell(entry);
    // Nothing picked up yet shows one empty row.
    FitWellToRows(Find("itemsWell"), _grid, entries.size(), 1);
}

void AcquiredItemsGrid::Clear() { _grid.DestroyChildren(); }

void AcquiredItemsGrid::AddCell(const AcquiredEntryViewData& entry) {
    Node& node = _grid.Instantiate("battle/acquired_cell");
    auto& cell = node.Add<PauseMenuItemCell>();
    cell.UpdateView(Service<ItemIconDatabaseSo>().GetIconById(entry.id), entry.quality, entry.count);
    // The card names the item and says what it does; the tile already shows how many there are.
    cell.Listen(node.Get<Button>().OnClick,
                [this, &node, text = ItemCardText{entry.id, entry.quality, entry.name, entry.description, {}}] {
                    OnItemClicked.Emit();
                    _detail.Show(text, node.WorldPosition());
                });
}

} // namespace vg
