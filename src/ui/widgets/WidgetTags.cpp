#include "ui/widgets/WidgetTags.h"

#include "engine/scene/PrefabLibrary.h"
#include "engine/ui/UiTags.h"
#include "ui/widgets/AnimatedButton.h"

namespace vg {
namespace {

using Element = PrefabElement;

void BuildPressable(Node& node, const Element& element) {
    BuildPanel(node, element);
    AnimatedButton::Settings settings;
    settings.scaleDownValue = element.Float("press-scale", settings.scaleDownValue);
    settings.clickCooldown = element.Float("cooldown", settings.clickCooldown);
    node.Add<AnimatedButton>(settings);
}

} // namespace

void RegisterWidgetTags(PrefabLibrary& prefabs) { prefabs.RegisterTag("pressable", BuildPressable); }

} // namespace vg
