#include "battle/hero/pickups/PickupViews.h"

#include "combat/components/Pickups.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

GradedPickupView::GradedPickupView(Node& node) : PickupDropView(node), _icon(Find<SpriteRenderer>("icon")) {}

void GradedPickupView::Initialize() {
    PickupDropView::Initialize();
    Set(EntityViewComponent{this});
}

void GradedPickupView::OnViewUpdated() {
    const std::string_view grade = Grade();
    if (std::exchange(_shownGrade, grade) != grade) _icon.SetSprite(GetNode().Source()->RequiredText(grade));
}

CoinView::CoinView(Node& node) : GradedPickupView(node), _sorting(node.Get<SortingGroup>()) {}

void CoinView::Initialize() {
    GradedPickupView::Initialize();
    AddAll<CoinComponent>();
    SetCollecting(false);
}

void CoinView::OnViewUpdated() {
    GradedPickupView::OnViewUpdated();
    SetCollecting(Get<MagnetMovementComponent>().movementState != MagnetMovementState::None);
}

std::string_view CoinView::Grade() const {
    constexpr std::string_view Grades[] = {"data-small", "data-medium", "data-big"};
    return Grades[static_cast<std::size_t>(Get<CoinComponent>().type)];
}

void CoinView::SetCollecting(bool isCollecting) {
    if (std::exchange(_isCollecting, isCollecting) == isCollecting) return;
    _sorting.SetLayer(GetNode().Source()->RequiredText(isCollecting ? "data-pulled-layer" : "draw-layer"));
}

std::string_view ChestView::Grade() const {
    constexpr std::string_view Grades[] = {"data-normal", "data-good", "data-rare", "data-epic"};
    return Grades[static_cast<std::size_t>(Get<ChestComponent>().tier)];
}

} // namespace vg
