/*
 * Turns a colour preset into a sprite name by its numeric value, so the table must keep the enum's
 * order.
 */
#include "ui/widgets/Skins.h"

#include "engine/ui/Image.h"

namespace vg {

void SetButtonSkin(Node& button, ButtonColorPreset color) {
    static constexpr std::string_view Sprites[] = {"ui/button_green", "ui/button_red", "ui/button_yellow",
                                                   "ui/button_blue", "ui/button_gray"};
    button.Get<Image>().SetSprite(Sprites[static_cast<int>(color)]);
}

} // namespace vg
