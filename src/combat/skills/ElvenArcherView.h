#pragma once

#include "combat/hero/GunAim.h"
#include "combat/skills/SummonedAllyView.h"

namespace vg {

/// An archer of the hero's band, walking and drawing its bow as its entity does.
class ElvenArcherView final : public SummonedAllyView {
public:
    using SummonedAllyView::SummonedAllyView;

private:
    void Equip() override;
    void SetArmed(bool isArmed) override { _bow.Arm().SetActive(isArmed); }
    void Place() override;
    void Follow() override;
    void OnAppeared() override { PlayGait(); }

    void PlayGait();

    Node& _flip = Find("bodyFlip");
    GunAim _bow{Find("bowFlip"), Find("bow"), RotationSpeed()};
    bool _isMoving = false;
};

} // namespace vg
