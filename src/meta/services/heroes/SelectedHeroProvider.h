#pragma once

#include "base/Guard.h"
#include "meta/model/items/ISelectedHeroProvider.h"

#include <string>

namespace vg {

/// The heroes of the save, as stats and battles see them. There is one for the whole app, so that a preview's hero
/// reaches every stat of its battle.
class SelectedHeroProvider final : public ISelectedHeroProvider {
public:
    struct Deps {
        HeroDataRepo& heroes;
    };
    explicit SelectedHeroProvider(Deps deps) : _deps(deps) {}

    std::optional<HeroData> GetSelectedHero() const override;
    /// An overriding hero stands in the place of the selected one.
    std::vector<HeroData> GetOwnedHeroes() const override;
    std::string GetSelectedOrDefaultHeroId() const;

    /// `provider` names the selected hero for as long as the guard lives. The save is never touched.
    [[nodiscard]] Guard SetProviderOverride(const ISelectedHeroProvider& provider);
    /// The saved selection names the hero again, whoever overrides it.
    void ClearProviderOverride() { _override = nullptr; }

private:
    Deps _deps;
    const ISelectedHeroProvider* _override = nullptr;
};

} // namespace vg
