#pragma once

#include "base/containers/SmallVector.h"
#include "combat/components/Lifecycle.h"
#include "core/enums/ElementalType.h"
#include "engine/ecs/EntityProvider.h"
#include "engine/physics/LayerMask.h"

namespace vg {

class PrefabElement;

/// One concern of the look of something that deals damage: a bullet, an area or a strike. Several share a node, and its
/// DealerView tells them when to act.
class DealerLook : public EntityProvider, public IEntityView {
public:
    using EntityProvider::EntityProvider;

    /// What a look does when its view is updated.
    enum class Updates {
        /// Nothing: it acts only when its view is initialized, and isn't called on updates.
        None,
        /// It only reads the world and changes its own node's poses and renderers (see `IEntityView::FollowAlone`).
        Alone,
        /// Anything else.
        Serial,
    };

    void OnViewInitialized() override {}
    void OnViewUpdated() override {}
    [[nodiscard]] virtual Updates OnUpdates() const { return Updates::Serial; }

protected:
    /// The prefab's root, whose "data-" attributes are the settings of the view.
    [[nodiscard]] const PrefabElement& Prefab() const { return *GetNode().Source(); }
    [[nodiscard]] ElementalType Element() const;
    [[nodiscard]] bool IsShadowed() const;
};

/// The view that its entity knows. It gives the entity the components that the systems expect, and passes the calls on
/// to the other looks of its node, in the order in which they were added.
class DealerView : public DealerLook {
public:
    explicit DealerView(Node& node);

    void OnViewInitialized() final;
    void OnViewUpdated() final;
    bool FollowAlone(float deltaTime) final;

protected:
    /// The lifetime of a view that nobody comes to fill.
    static constexpr float SafetyLifetime = 60;

    /// What it hurts: `data-hit-layers`.
    [[nodiscard]] LayerMask HitLayers() const { return _hitLayers; }
    /// Says that `Follow` only reads the world and moves this node and its own children, so that the views of a
    /// crowd of these may follow in one pass ahead of their updates (see `IEntityView::FollowAlone`), as long as the
    /// other looks of the node are as modest.
    void LetFollowAlone() { _canFollowAlone = true; }

private:
    /// Adds what the entity starts with.
    virtual void Equip() = 0;
    /// The spawner has filled the components.
    virtual void Present() {}
    /// Once an update.
    virtual void Follow() {}

    void OnAwake() final;
    void Initialize() final;

    LayerMask _hitLayers;
    bool _canFollowAlone = false;
    /// Gathered when the view first wakes, which for a pooled view is the first time it is taken in battle.
    SmallVector<DealerLook*, 4> _siblingViews;
    /// Those that want updates.
    SmallVector<DealerLook*, 4> _updatedLooks;
};

} // namespace vg
