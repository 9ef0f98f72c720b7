#include "battle/hero/HeroWidgets.h"

#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "ui/widgets/SpriteControls.h"

namespace vg {

PlayerHealthView::PlayerHealthView(Node& node)
    : Behaviour(node), _slider(node.Add<SpriteSlider>()), _healthText(Find<WorldText>("healthText")) {
    const PrefabElement& fill = *Find("fill").Source();
    _fillColors = {fill.GetColor("data-very-low"), fill.GetColor("data-low"), fill.GetColor("data-mid"),
                   fill.GetColor("data-high")};
}

void PlayerHealthView::SetProgress(float progress) {
    _slider.SetValueNormalized(progress);
    const int quarter = Clamp(CeilToInt(progress * 4) - 1, 0, 3);
    _slider.FillSprite().SetColor(_fillColors[static_cast<std::size_t>(quarter)]);
}

void PlayerHealthView::SetHealth(int health) {
    health = std::max(health, 0);
    if (health == _previousHealth) return;
    _previousHealth = health;
    _healthText.SetText(std::to_string(health));
}

} // namespace vg
