/*
 * Shows a hero's health as a bar and a number. The bar's four pictures are looked up once, at
 * construction, and SetProgress then picks among them by the filled share, while SetHealth writes
 * the label on its own path.
 */
#include "battle/hero/HeroWidgets.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "ui/widgets/SpriteControls.h"

#include <iterator>

namespace vg {

PlayerHealthView::PlayerHealthView(Node& node)
    : Behaviour(node), _slider(node.Add<SpriteSlider>()), _healthText(Find<WorldText>("healthText")) {
    const PrefabElement& fill = *Find("fill").Source();
    SpriteLibrary& sprites = Service<SpriteLibrary>();
    _fillSprites = {sprites.Get(fill.Text("data-very-low")), sprites.Get(fill.Text("data-low")),
                    sprites.Get(fill.Text("data-mid")), sprites.Get(fill.Text("data-high"))};
}

void PlayerHealthView::SetProgress(float progress) {
    progress = Clamp01(progress);
    _slider.SetValueNormalized(progress);
    // Each picture holds above its quarter's lower edge; an edge itself takes the picture below.
    const std::size_t quarter = progress > 0.75f ? 3 : progress > 0.5f ? 2 : progress > 0.25f ? 1 : 0;
    _slider.FillSprite().SetSprite(_fillSprites[quarter]);
}

bool PlayerHealthView::KeepFillOf(std::size_t quarter) {
    // Throws for a quarter above 3, while an empty slot is answered with false.
    const Sprite* fill = _fillSprites.at(quarter);
    if (!fill) return false;
    // With all four slots alike, SetProgress goes on choosing by quarter but lands on this picture
    // each time, so it needs no flag.
    _fillSprites.fill(fill);
    _slider.FillSprite().SetSprite(fill);
    return true;
}

void PlayerHealthView::SetHealth(int health) {
    health = std::max(health, 0);
    // Skips formatting and text layout while the number stands still. A health of -3 was raised to
    // 0 above, so it counts as no change from 0.
    if (health == _previousHealth) return;
    _previousHealth = health;
    _healthTextBuilder.clear();
    fmt::format_to(std::back_inserter(_healthTextBuilder), "{}", health);
    _healthText.SetText({_healthTextBuilder.data(), _healthTextBuilder.size()});
}

} // namespace vg
