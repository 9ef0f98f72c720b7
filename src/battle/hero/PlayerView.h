#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

class PlayerHealthView;
class PlayerTutorialTooltipView;
class World;
struct GameplayConfig;
struct PlayerConfig;

/// The root of the hero's view. It makes the hero's entity, and keeps the health bar true. The prefab's root gives the
/// box in which enemies hurt by touch: "data-bounding-box", "data-bounding-box-offset" and "data-hit-layers".
class PlayerView final : public EntityProvider, public IReleasable {
public:
    explicit PlayerView(Node& node);

    /// Writes, in `world`, what the view's entity starts a battle with: its body and release hook, and then as
    /// `ApplyHeroConfiguration` does.
    void ApplyConfiguration(World& world, const PlayerConfig& playerConfig, const GameplayConfig& gameplayConfig);
    void Release() override { GetNode().SetActive(false); }
    void ShowTutorialTooltip();
    void HideTutorialTooltip();

private:
    void Initialize() override;
    /// Takes off what the battle put on the hero: its bargains, runes, skills and the shots its items gave.
    void Deinitialize() override;
    void OnUpdate() override;

    PlayerHealthView& _healthBar;
    /// Null for a view that has none.
    PlayerTutorialTooltipView* _tooltip;
};

} // namespace vg
