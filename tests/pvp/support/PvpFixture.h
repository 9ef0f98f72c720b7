#pragma once

#include "combat/elements/ElementalEffectApplier.h"
#include "combat/views/IViewSpawner.h"
#include "config/remote/ArenaSettings.h"
#include "engine/ecs/World.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/setup/Pvp_StatBuilder.h"
#include "pvp/sim/IPvpResultSubmitter.h"
#include "pvp/sim/PlainEntities.h"
#include "pvp/sim/PvpMatch.h"
#include "tests/meta/support/MetaFixture.h"
#include "tests/pvp/support/RecordedFights.h"
#include "tests/pvp/support/ScriptedMatch.h"

#include <memory>
#include <optional>
#include <string>

namespace vg {

/// A view spawner with no views: the simulation runs on its entities alone, which it makes plain, with what the views
/// would bring.
class NoViews final : public IViewSpawner {
public:
    PoolableEntity* SpawnView(std::string_view) override { return nullptr; }
    Entity SpawnEntity(std::string_view id, Vec2) override {
        if (!world) return {};
        const Entity entity = world->Create();
        AddViewParts(*world, entity, id);
        return entity;
    }

    World* world = nullptr;

private:
    PoolableFx* SpawnAnyFx(std::string_view) override { return nullptr; }
};

/// The shipped tables and loadout rules, and what a match needs besides a scene.
class PvpFixture : public MetaFixture {
protected:
    PvpFixture();

    /// A record from the test fixtures, or the shipped one for "".
    PvpMatchDto LoadRecord(const std::string& file = "");
    /// What the match steps from, as the scene prepares it.
    PvpMatchSetup Prepare(PvpMatchDto record);
    /// The tuning and the items that the rules read, as the game has them.
    PvpRulesTuning Tuning();
    /// A new match on a new world, started.
    PvpMatch& StartMatch(PvpMatchDto record);
    PvpMatch& StartMatch(PvpMatchSetup setup);

    /// Plays the match to its end with the presenter's flows ending at once, one frame of `frameTime` at a time.
    void PlayToEnd(PvpMatch& match, float frameTime, int maxFrames = 200000);

    PvpModeConfig mode;
    PvpArenaConfig arena;
    Pvp_NoopResultSubmitter results;
    ScriptedPresenter presenter;
    NoViews views;

    std::unique_ptr<Pvp_StatBuilder> statBuilder;
    std::unique_ptr<World> world;
    std::unique_ptr<ElementalEffectApplier> elements;
    std::unique_ptr<PvpMatch> match;
};

} // namespace vg
