#pragma once

#include "battle/hero/pickups/PickupDropView.h"
#include "combat/components/Lifecycle.h"

#include <string_view>

namespace vg {

class SortingGroup;
class SpriteRenderer;

/// A pickup whose picture, on the node "icon", depends on what its spawner has put in it. The prefab's root names each
/// picture in a "data-" attribute.
class GradedPickupView : public PickupDropView, private IEntityView {
public:
    explicit GradedPickupView(Node& node);

protected:
    void Initialize() override;
    void OnViewUpdated() override;

private:
    /// The attribute that names the picture to show.
    [[nodiscard]] virtual std::string_view Grade() const = 0;
    void OnViewInitialized() final {}

    SpriteRenderer& _icon;
    std::string_view _shownGrade;
};

/// A coin lies under the crowd's feet, and flies over its heads on the "data-pulled-layer".
class CoinView final : public GradedPickupView {
public:
    explicit CoinView(Node& node);

private:
    void Initialize() override;
    void OnViewUpdated() override;
    std::string_view Grade() const override;
    void SetCollecting(bool isCollecting);

    SortingGroup& _sorting;
    bool _isCollecting = false;
};

class ChestView final : public GradedPickupView {
public:
    using GradedPickupView::GradedPickupView;

private:
    std::string_view Grade() const override;
};

} // namespace vg
