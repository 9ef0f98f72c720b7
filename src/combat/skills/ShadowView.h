/*
 * Shows a shadow entity on a rig driven by BodyGunMovement, through the hooks that
 * SummonedAllyView calls.
 */
#pragma once

#include "combat/skills/SummonedAllyView.h"

namespace vg {

class BodyGunMovement;

/// The hero's shadow, on the hero's own rig.
class ShadowView final : public SummonedAllyView {
public:
    explicit ShadowView(Node& node);

private:
    void Equip() override;
    void SetArmed(bool isArmed) override;
    void Place() override;
    void BeginAppearing() override;
    [[nodiscard]] bool HasAppeared() override;
    void Follow() override;
    void OnAppeared() override;

    BodyGunMovement& _body;
    // Set by BeginAppearing. HasAppeared lowers it as well as testing it, so a second call in one
    // update would shorten the appearance.
    float _appearSecondsLeft = 0;
};

} // namespace vg
