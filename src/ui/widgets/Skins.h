#pragma once

#include "core/enums/ButtonColorPreset.h"

namespace vg {

class Node;

/// Recolours one of the kit's buttons. What can't be done is `Gray`, and says why when tapped.
void SetButtonSkin(Node& button, ButtonColorPreset color);

} // namespace vg
