#pragma once

#include "base/math/Color.h"
#include "combat/components/HeroSkills.h"
#include "combat/shots/views/DealerView.h"
#include "engine/ecs/Filter.h"
#include "engine/tween/Tween.h"

#include <array>

namespace vg {

class SortingGroup;

/// A circle that hurts. Its prefab is drawn for a radius of 1.
class AreaView : public DealerView {
public:
    using DealerView::DealerView;

protected:
    /// Adds what every area has, and the components `Extra`.
    template <class... Extra> void EquipArea() {
        EquipCircle();
        AddAll<Extra...>();
    }
    void PlaceZone();

private:
    void EquipCircle();
    void Present() override { PlaceZone(); }
};

/// A blast, which hits once. The shadow's blasts dye their `picture` in the prefab's `data-shadow`.
class AreaSplashDamageView final : public AreaView {
public:
    explicit AreaSplashDamageView(Node& node);

private:
    void Equip() override;
    void Present() override;

    Node& _picture = Find("picture");
    SortingGroup& _sorting;
    Color _defaultSpriteColor = _picture.Tint();
    Color _shadowColor;
    int _defaultSortingOrder;
};

/// An aura that follows its circle. Its `fullPulse` node shows while the pulses are at full strength.
class PulseAreaDamageView final : public AreaView {
public:
    using AreaView::AreaView;

    void EnablePulseVfx() { _fullPulse.SetActive(true); }
    void DisablePulseVfx() { _fullPulse.SetActive(false); }

private:
    void Equip() override;
    void Follow() override;

    Node& _fullPulse = Find("fullPulse");
    bool _wasFullPulseActive = false;
};

/// Shows the one of an aura's six looks that suits its element, or the hero's shadow.
class PurgeElementalVisualSwitcher final : public DealerLook {
public:
    explicit PurgeElementalVisualSwitcher(Node& node);

    void OnViewInitialized() override { ApplyVisual(); }
    void OnViewUpdated() override { ApplyVisual(); }

    void ApplyVisual();
    [[nodiscard]] bool IsShadowActive() const;
    /// The aura's own element, which it takes from its hero.
    [[nodiscard]] ElementalType GetActiveElementalType() const { return Element(); }

private:
    /// In the order of the elements.
    std::array<Node*, 5> _elementVisuals{&Find("regularVisual"), &Find("burningVisual"), &Find("freezingVisual"),
                                         &Find("shockingVisual"), &Find("poisonVisual")};
    Node& _shadowVisual = Find("shadowVisual");
    Filter<ShadowModeComponent> _heroShadow;
};

/// A pool of rot.
class RotView final : public AreaView {
public:
    using AreaView::AreaView;

private:
    void Equip() override;
};

/// The shock of a slam or of a falling rock, which hurts once.
class RotBurstView final : public AreaView {
public:
    using AreaView::AreaView;

private:
    void Equip() override;
    void Present() override;
};

/// A bomb on the ground. Its `radiusIndicator` shows how far it reaches, and its `fillIndicator` grows to the same
/// circle as the time runs out. The fill lies inside the radius indicator.
class TimedBombView final : public DealerView {
public:
    using DealerView::DealerView;

private:
    void Equip() override;
    void Present() override;
    void Deinitialize() override { _fillTween.Stop(); }

    Node& _radiusIndicator = Find("radiusIndicator");
    Node& _fillIndicator = Find("fillIndicator");
    Tween _fillTween;
};

} // namespace vg
