/*
 * Chooses a pickup's picture from the contents that its spawner set. The derived views turn their
 * component into the name of an attribute, and the shared base looks up the sprite under that name
 * on the prefab's root. Coins also change their sorting layer as they start to move.
 */
#include "battle/hero/pickups/PickupViews.h"

#include "combat/components/Pickups.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

#include <span>
#include <utility>

namespace vg {
namespace {

// An index beyond the list gives an empty name, which OnViewUpdated takes as no change.
std::string_view GradeOf(std::span<const std::string_view> grades, std::size_t index) {
    return index < grades.size() ? grades[index] : std::string_view();
}

} // namespace

GradedPickupView::GradedPickupView(Node& node) : PickupDropView(node), _icon(Find<SpriteRenderer>("icon")) {}

void GradedPickupView::Initialize() {
    PickupDropView::Initialize();
    Set(EntityViewComponent{this});
}

// A grade that the view has no picture for keeps the picture it has.
void GradedPickupView::OnViewUpdated() {
    const std::string_view grade = Grade();
    if (grade.empty()) return;
    // The sprite is set only when the grade differs from the last one. The name is stored as a
    // view, so Grade must return text that outlives the call, as the literals below do.
    if (std::exchange(_shownGrade, grade) != grade) _icon.SetSprite(GetNode().Source()->RequiredText(grade));
}

CoinView::CoinView(Node& node) : GradedPickupView(node), _sorting(node.Get<SortingGroup>()) {}

void CoinView::Initialize() {
    GradedPickupView::Initialize();
    AddAll<CoinComponent>();
    // A reused view may still be on the pulled layer from its last coin, so it is put back here.
    SetCollecting(false);
}

void CoinView::OnViewUpdated() {
    GradedPickupView::OnViewUpdated();
    // The retreat counts as collecting too, so the coin changes layer as soon as it hops away.
    SetCollecting(Get<MagnetMovementComponent>().movementState != MagnetMovementState::None);
}

std::string_view CoinView::Grade() const {
    constexpr std::string_view Grades[] = {"data-small", "data-medium", "data-big"};
    return GradeOf(Grades, static_cast<std::size_t>(Get<CoinComponent>().type));
}

void CoinView::SetCollecting(bool isCollecting) {
    if (std::exchange(_isCollecting, isCollecting) == isCollecting) return;
    _sorting.SetLayer(GetNode().Source()->RequiredText(isCollecting ? "data-pulled-layer" : "draw-layer"));
}

std::string_view ChestView::Grade() const {
    constexpr std::string_view Grades[] = {"data-normal", "data-good", "data-rare", "data-epic"};
    return GradeOf(Grades, static_cast<std::size_t>(Get<ChestComponent>().tier));
}

} // namespace vg
