#pragma once

#include "combat/shots/views/DealerView.h"
#include "combat/shots/views/ElementColors.h"

namespace vg {

class ManualSpriteAnimator;

/// The streak of one swing, in the colour of its element. Its pictures follow the swing's progress, not the clock.
class MeleeSwingView final : public DealerView {
public:
    explicit MeleeSwingView(Node& node);

private:
    void Equip() override;
    void Present() override;
    void Follow() override;

    void ConfigureTransform();

    ManualSpriteAnimator& _spriteAnimator;
    ElementColors _colors;
};

} // namespace vg
