/*
 * Turns pending spawn requests into bargainers near the hero, and opens an offer once he comes
 * close enough to one. The system and the view share no calls, only `IsDeadTagComponent`. The
 * system sets it on meeting, which drops the bargainer from its own filter; the view sees it,
 * plays the exit and then marks the entity destroyed.
 */
#include "battle/levelups/bargain/BargainSystem.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/levelups/bargain/BargainSelectionAction.h"
#include "battle/levelups/bargain/BargainerPlacement.h"
#include "combat/components/OffScreen.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/animation/Animator.h"

namespace vg {

namespace {

constexpr std::string_view Tag = "BARGAIN";

} // namespace

BargainSystem::BargainSystem(Deps deps) : System(deps.world), _deps(deps) {}
// Defaulted here because the header only forward-declares `BargainSelectionAction`, and
// `unique_ptr` needs the full type to delete it.
BargainSystem::~BargainSystem() = default;

void BargainSystem::OnUpdate(float) {
    // Consumed before the hero is looked up, so requests made while there is no living hero are
    // dropped, not kept.
    const std::size_t requests = _world.Consume<SpawnBargainerRequest>().size();
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    for (std::size_t request = 0; request < requests; ++request) Spawn(hero->worldPosition);
    // While an offer is open no other bargainer can be met; he stays in the filter until it
    // completes.
    if (!_choice || _choice->IsComplete()) MeetIfReached(hero->worldPosition);
}

void BargainSystem::Spawn(Vec2 hero) {
    const Vec2 spot = PlaceBargainer(hero, _deps.area, _deps.config, _deps.random);
    const Entity bargainer = _deps.views.SpawnEntity("bargainer", spot);
    if (!bargainer) return;
    _world.Set(bargainer, BargainerTagComponent{spot});
    NotifyViewInitialized(_world, bargainer);
    GameLogger::Log(Tag, "[BargainSystem] Spawned bargainer at ({:.2f}, {:.2f}) (level: {})", spot.x, spot.y,
                    EnumName(_deps.area.GetLevelType()));
}

void BargainSystem::MeetIfReached(Vec2 hero) {
    for (auto [entity, bargainer] : _bargainers) {
        if (Distance(hero, bargainer.worldPosition) > _deps.config.bargainerCollectionRadius) continue;
        _world.Add<IsDeadTagComponent>(entity);
        _choice = _deps.choices.Create(0);
        _choice->Execute();
        GameLogger::Log(Tag, "[BargainSystem] Player reached bargainer");
        // Ends the loop at once: the tag just added changes what the filter matches, and one
        // update opens one offer.
        return;
    }
}

BargainerView::BargainerView(Node& node) : EntityProvider(node), _animator(node.GetInChildren<Animator>()) {}

void BargainerView::Initialize() {
    Set(EntityViewComponent{this});
    Set(OffScreenTrackableComponent{&GetNode(), TrackableType::Bargainer});
    _isExiting = false;
}

void BargainerView::OnViewInitialized() { _animator.Play("Bargainer_Spawn"); }

void BargainerView::OnViewUpdated() {
    if (!Has<IsDeadTagComponent>()) return;
    // The exchange starts the exit on the first update after the tag; later updates only wait for
    // it to finish.
    if (!std::exchange(_isExiting, true)) _animator.Play("Bargainer_Exit");
    if (_animator.IsFinished()) AddAll<IsDestroyedComponent>();
}

} // namespace vg
